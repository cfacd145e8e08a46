// Stock of the materials: a row in the default warehouse (mostly with a
// storage address), for some a row in the branch or in the old, inactive
// warehouse; movements in and out over the demo's history, and the closing
// balance of each day that moved, so that average cost and current stock
// come out of the balances as the server functions compute them.
#include <algorithm>
#include <cmath>

#include "demo/plant.h"

namespace nuvra::server::demo {

struct StockWriter::Impl {
    Impl(sqlite3* db, Plant& p, std::uint64_t seed)
        : plant(p),
          random(seed, "stock"),
          row(db, insertSql("NUVRA_MAT.ESTOQUE",
                            {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "ID_ENDERECO_ALMOXARIFADO",
                             "ATIVO", "CODIGO_UNIDADE_MEDIDA", "ESTOQUE_MINIMO", "ESTOQUE_MAXIMO",
                             "CODIGO_IDENTIFICACAO", "XYZ"})),
          movement(db,
                   insertSql("NUVRA_MAT.CONTA_CORRENTE_ESTOQUE",
                             {"SEQUENCIAL_CONTA_CORRENTE", "CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO",
                              "DATA_MOVIMENTO", "TIPO_MOVIMENTO", "QUANTIDADE", "VALOR_TOTAL",
                              "SEQUENCIAL_MATERIAL", "DOCUMENTO"})),
          balance(db, insertSql("NUVRA_MAT.SALDO_ESTOQUE",
                                {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "DATA_SALDO",
                                 "QUANTIDADE_SALDO", "VALOR_SALDO"})) {}

    void writeRow(const GeneratedMaterial& m, int warehouse, bool active, double addressShare,
                  double movingShare);
    void writeHistory(const GeneratedMaterial& m, int warehouse);

    Plant& plant;
    Random random;
    Statement row;
    Statement movement;
    Statement balance;
};

void StockWriter::Impl::writeRow(const GeneratedMaterial& m, int warehouse, bool active,
                                 double addressShare, double movingShare) {
    std::optional<std::int64_t> address;
    if (random.chance(addressShare)) {
        const auto [first, last] = plant.addresses.at(warehouse);
        address = random.between(first, last);
    }
    row.run(m.code, warehouse, address, active ? 1 : 0, m.unit, m.minimum, m.maximum,
            m.identification, m.xyz);
    if (random.chance(movingShare)) {
        writeHistory(m, warehouse);
    }
}

void StockWriter::Impl::writeHistory(const GeneratedMaterial& m, int warehouse) {
    const DemoCalendar& c = plant.calendar;
    // Cheap items move in larger quantities.
    const double lot = std::max(1.0, std::floor(3000.0 / std::max(m.price, 0.5)));
    const bool whole = m.unit != "KG" && m.unit != "L" && m.unit != "M" && m.unit != "M3";
    double quantity = 0;
    double value = 0;
    auto day = static_cast<std::int64_t>(c.historyStart) + random.between(0, 90);
    const int moves = static_cast<int>(random.between(1, 6));
    for (int k = 0; k < moves && day < static_cast<std::int64_t>(c.invoicesStart); ++k) {
        const bool entry = quantity <= 0 || random.chance(0.45);
        double q = random.real(1, lot, whole ? 0 : 2);
        double total = 0;
        if (entry) {
            total = roundTo(q * m.price * random.real(0.9, 1.1, 3), 4);
            quantity += q;
            value += total;
        } else {
            q = std::min(q, quantity);
            total = roundTo(value * q / quantity, 4);
            quantity -= q;
            value -= total;
        }
        const double time = static_cast<double>(random.between(7 * 60, 17 * 60)) / 1440.0;
        const std::int64_t document = random.between(10000, 99999);
        movement.run(++plant.lastMovement, m.code, warehouse, static_cast<double>(day) + time,
                     entry ? "E" : "S", q, total, kNull, document);
        balance.run(m.code, warehouse, static_cast<double>(day), roundTo(quantity, 4),
                    roundTo(value, 4));
        day += random.between(1, 60);
    }
}

StockWriter::StockWriter(sqlite3* db, Plant& plant, std::uint64_t seed)
    : m_impl(std::make_unique<Impl>(db, plant, seed)) {}

StockWriter::~StockWriter() = default;

void StockWriter::write(const GeneratedMaterial& m) {
    if (m.type != 'M') {
        return;
    }
    m_impl->writeRow(m, m.warehouse, true, 0.7, 0.65);
    Random& r = m_impl->random;
    if (r.chance(0.2)) {
        m_impl->writeRow(m, m.warehouse == 2 ? 12 : 11, true, 0.5, 0.4);
    }
    if (r.chance(0.03)) {
        m_impl->writeRow(m, 6, false, 0.0, 0.0);
    }
}

}  // namespace nuvra::server::demo
