// NUVRA_MAT stock figures of a material, from the balances and movements the
// suite's stock routines write:
//
// - CUSTO_MEDIO(material, date, company): the average cost over the company's
//   warehouses, from each warehouse's last balance up to the date (total
//   value / total quantity). When the stock is used up, the cost of the
//   latest balance that still had stock (0 when none ever had); null when
//   there is no balance at all.
// - ESTOQUE_ATUAL_ALMOXARIFADO(material, warehouse, date): the quantity of
//   the last balance up to the date, 0 without one.
// - DATA_ULTIMA_ENTRADA(material, date) / DATA_ULTIMA_SAIDA(material, date):
//   the latest entry / exit movement in any warehouse up to the date; null
//   when there is none.
//
// "Up to the date" takes the whole day: balances close a day, and a movement
// of the same day counts whatever its time. A missing or null date is now; a
// missing or null company is the session's current one, and all companies
// when none is current.
#include <cmath>

#include "routine_support.h"

namespace nuvra::server {

namespace {

// First day serial after the day of `date`.
double dayAfter(double date) {
    return std::floor(date) + 1.0;
}

// Last balance of each warehouse (of the company, when given) up to the date.
constexpr const char* kLastBalances =
    "SELECT S.QUANTIDADE_SALDO, S.VALOR_SALDO, S.DATA_SALDO"
    "  FROM \"NUVRA_MAT.SALDO_ESTOQUE\" S"
    "  JOIN \"NUVRA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = S.CODIGO_ALMOXARIFADO"
    " WHERE S.CODIGO_MATERIAL = ?1"
    "   AND (?3 IS NULL OR A.CODIGO_EMPRESA = ?3)"
    "   AND S.DATA_SALDO = (SELECT MAX(S2.DATA_SALDO) FROM \"NUVRA_MAT.SALDO_ESTOQUE\" S2"
    "                        WHERE S2.CODIGO_MATERIAL = S.CODIGO_MATERIAL"
    "                          AND S2.CODIGO_ALMOXARIFADO = S.CODIGO_ALMOXARIFADO"
    "                          AND S2.DATA_SALDO < ?2)";

// Latest balance with stock in the company's warehouses. The division is
// left to the caller: the engine divides whole numbers as whole numbers.
constexpr const char* kLastBalanceWithStock =
    "SELECT S.VALOR_SALDO, S.QUANTIDADE_SALDO"
    "  FROM \"NUVRA_MAT.SALDO_ESTOQUE\" S"
    "  JOIN \"NUVRA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = S.CODIGO_ALMOXARIFADO"
    " WHERE S.CODIGO_MATERIAL = ?1"
    "   AND (?3 IS NULL OR A.CODIGO_EMPRESA = ?3)"
    "   AND S.DATA_SALDO < ?2 AND S.QUANTIDADE_SALDO > 0"
    " ORDER BY S.DATA_SALDO DESC, S.CODIGO_ALMOXARIFADO"
    " LIMIT 1";

engine::Value lastMovement(engine::Session& session, const Args& args, const char* kind) {
    const std::optional<std::int64_t> material = integerArg(args, 0);
    if (!material) {
        return {};
    }
    const Rows rows = session.runNative(
        "SELECT MAX(DATA_MOVIMENTO) FROM \"NUVRA_MAT.CONTA_CORRENTE_ESTOQUE\""
        " WHERE CODIGO_MATERIAL = ?1 AND TIPO_MOVIMENTO = ?2 AND DATA_MOVIMENTO < ?3",
        {*material, kind, dayAfter(dateArgOrNow(args, 1))});
    const engine::Value& last = rows[0][0];
    return last.isNull() ? engine::Value() : engine::Value(engine::DateValue{last.asDouble()});
}

}  // namespace

engine::Value custoMedio(engine::Session& session, const Args& args) {
    const std::optional<std::int64_t> material = integerArg(args, 0);
    if (!material) {
        return {};
    }
    const std::optional<std::int64_t> company = integerArg(args, 2);
    const std::vector<engine::Value> params = {
        *material, dayAfter(dateArgOrNow(args, 1)),
        company ? engine::Value(*company) : currentCompany(session)};
    const Rows balances = session.runNative(kLastBalances, params);
    if (balances.empty()) {
        return {};
    }
    double quantity = 0;
    double value = 0;
    for (const auto& row : balances) {
        quantity += row[0].asDouble();
        value += row[1].asDouble();
    }
    if (quantity > 0) {
        return value / quantity;
    }
    const Rows last = session.runNative(kLastBalanceWithStock, params);
    return last.empty() ? engine::Value(0.0)
                        : engine::Value(last[0][0].asDouble() / last[0][1].asDouble());
}

engine::Value estoqueAtualAlmoxarifado(engine::Session& session, const Args& args) {
    const std::optional<std::int64_t> material = integerArg(args, 0);
    const std::optional<std::int64_t> warehouse = integerArg(args, 1);
    if (!material || !warehouse) {
        return {};
    }
    const Rows rows = session.runNative(
        "SELECT QUANTIDADE_SALDO FROM \"NUVRA_MAT.SALDO_ESTOQUE\""
        " WHERE CODIGO_MATERIAL = ?1 AND CODIGO_ALMOXARIFADO = ?2 AND DATA_SALDO < ?3"
        " ORDER BY DATA_SALDO DESC LIMIT 1",
        {*material, *warehouse, dayAfter(dateArgOrNow(args, 2))});
    return rows.empty() ? engine::Value(0.0) : engine::Value(rows[0][0].asDouble());
}

engine::Value dataUltimaEntrada(engine::Session& session, const Args& args) {
    return lastMovement(session, args, "E");
}

engine::Value dataUltimaSaida(engine::Session& session, const Args& args) {
    return lastMovement(session, args, "S");
}

}  // namespace nuvra::server
