// NUVRA_MAT figures of an incoming invoice that its print shows, computed from
// the invoice, its category and its items (argument: SEQUENCIAL_NOTA_ENTRADA;
// an unknown invoice gives null):
//
// - F_NATUREZA_OPERACAO: the invoice's nature of operation, else its
//   category's return nature;
// - NATUREZA_DEVOLUCAO: the category's return nature, else the invoice's own
//   nature, so that the printed description always names a nature when the
//   invoice has one;
// - F_BASE_ICMS, F_VALOR_ICMS, F_VALOR_IPI: sums over the items. An item's
//   stored base and values win; where one is missing it is computed from the
//   item's total and rate (an item with an ICMS rate is taxed on its whole
//   total), rounded to cents per item as the invoice states them;
// - F_ALIQUOTA_ICMS: the ICMS rate of the invoice's taxed items when they
//   share one, else the effective rate (ICMS value / base, in percent, two
//   decimals); 0 without taxed items.
#include <set>

#include "routine_support.h"

namespace nuvra::server {

namespace {

struct ItemTaxes {
    double icmsBase = 0;
    double icmsValue = 0;
    double ipiValue = 0;
    std::optional<double> icmsRate;  // set when the item is taxed
};

std::optional<double> optionalNumber(const engine::Value& v) {
    return v.isNull() ? std::nullopt : std::optional<double>(v.asDouble());
}

ItemTaxes taxesOf(const std::vector<engine::Value>& row) {
    const double total = row[0].asDouble();
    const std::optional<double> icmsRate = optionalNumber(row[1]);
    const std::optional<double> base = optionalNumber(row[2]);
    const std::optional<double> icms = optionalNumber(row[3]);
    const std::optional<double> ipiRate = optionalNumber(row[4]);
    const std::optional<double> ipi = optionalNumber(row[5]);

    ItemTaxes t;
    const bool taxed = icmsRate && *icmsRate > 0;
    if (taxed) {
        t.icmsRate = *icmsRate;
    }
    t.icmsBase = base ? *base : (taxed ? total : 0.0);
    t.icmsValue = icms ? *icms : (taxed ? roundCents(t.icmsBase * *icmsRate / 100.0) : 0.0);
    t.ipiValue = ipi ? *ipi : (ipiRate ? roundCents(total * *ipiRate / 100.0) : 0.0);
    return t;
}

// The invoice's items; nullopt when the invoice does not exist.
std::optional<std::vector<ItemTaxes>> invoiceItems(engine::Session& session, const Args& args) {
    const std::optional<std::int64_t> invoice = integerArg(args, 0);
    if (!invoice) {
        return std::nullopt;
    }
    if (session
            .runNative(
                "SELECT 1 FROM \"NUVRA_MAT.NOTA_ENTRADA\" WHERE SEQUENCIAL_NOTA_ENTRADA = ?1",
                {*invoice})
            .empty()) {
        return std::nullopt;
    }
    std::vector<ItemTaxes> items;
    for (const auto& row :
         session.runNative("SELECT VALOR_TOTAL, ICMS, BASE_ICMS, VALOR_ICMS, IPI, VALOR_IPI"
                           "  FROM \"NUVRA_MAT.ITEM_ENTRADA\" WHERE SEQUENCIAL_NOTA_ENTRADA = ?1"
                           " ORDER BY SEQUENCIAL_MATERIAL",
                           {*invoice})) {
        items.push_back(taxesOf(row));
    }
    return items;
}

template <typename Field>
engine::Value sumOver(engine::Session& session, const Args& args, Field field) {
    const auto items = invoiceItems(session, args);
    if (!items) {
        return {};
    }
    double sum = 0;
    for (const ItemTaxes& t : *items) {
        sum += field(t);
    }
    return roundCents(sum);
}

// [invoice nature, category return nature]; empty when the invoice is unknown.
Rows natures(engine::Session& session, const Args& args) {
    const std::optional<std::int64_t> invoice = integerArg(args, 0);
    if (!invoice) {
        return {};
    }
    return session.runNative(
        "SELECT N.CODIGO_NATUREZA_OPERACAO, C.CODIGO_NATUREZA_DEVOLUCAO"
        "  FROM \"NUVRA_MAT.NOTA_ENTRADA\" N"
        "  LEFT JOIN \"NUVRA_MAT.CATEGORIA_NOTA_ENTRADA\" C"
        "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = ?1",
        {*invoice});
}

}  // namespace

engine::Value naturezaOperacao(engine::Session& session, const Args& args) {
    const Rows rows = natures(session, args);
    if (rows.empty()) {
        return {};
    }
    return rows[0][0].isNull() ? rows[0][1] : rows[0][0];
}

engine::Value naturezaDevolucao(engine::Session& session, const Args& args) {
    const Rows rows = natures(session, args);
    if (rows.empty()) {
        return {};
    }
    return rows[0][1].isNull() ? rows[0][0] : rows[0][1];
}

engine::Value baseIcms(engine::Session& session, const Args& args) {
    return sumOver(session, args, [](const ItemTaxes& t) { return t.icmsBase; });
}

engine::Value valorIcms(engine::Session& session, const Args& args) {
    return sumOver(session, args, [](const ItemTaxes& t) { return t.icmsValue; });
}

engine::Value valorIpi(engine::Session& session, const Args& args) {
    return sumOver(session, args, [](const ItemTaxes& t) { return t.ipiValue; });
}

engine::Value aliquotaIcms(engine::Session& session, const Args& args) {
    const auto items = invoiceItems(session, args);
    if (!items) {
        return {};
    }
    std::set<double> rates;
    double base = 0;
    double value = 0;
    for (const ItemTaxes& t : *items) {
        if (t.icmsRate) {
            rates.insert(*t.icmsRate);
            base += t.icmsBase;
            value += t.icmsValue;
        }
    }
    if (rates.size() == 1) {
        return *rates.begin();
    }
    if (rates.empty() || base <= 0) {
        return 0.0;
    }
    return roundCents(value / base * 100.0);
}

}  // namespace nuvra::server
