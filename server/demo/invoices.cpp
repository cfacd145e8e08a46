// Incoming invoices in the sizes the print layouts are built around: one
// item, the limits of the single-page forms (11, 13, 20 and the first size
// past each), the sizes that carry over to further pages of the continuous
// forms, and one long invoice. Each size comes in five kinds: from a rural
// producer with his property, own transport, titles and a long observation;
// to a client, not yet numbered; from a firm of the branch without carrier,
// already printed; for company 3 with two titles; and goods mixed with
// services. Items of goods enter stock like any purchase. After them come
// the invoices to a client with more titles than the forms hold, for the main
// company and its two branches (companies 4 and 5) whose forms differ, and two
// from a firm with five and six titles, which the forms laying titles side by
// side wrap onto a second line.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "demo/plant.h"

namespace nuvra::server::demo {

namespace {

constexpr std::array<int, 11> kInvoiceSizes = {1, 11, 12, 13, 14, 20, 21, 25, 26, 37, 200};

const char* const kLongObservation =
    "MERCADORIA RECEBIDA CONFORME PEDIDO DE COMPRA, CONFERIDA PELO ALMOXARIFADO.\n"
    "PAGAMENTO EM PARCELAS CONFORME TÍTULOS ABAIXO; ICMS DIFERIDO NOS TERMOS DO REGULAMENTO "
    "ESTADUAL.\n"
    "TRANSPORTE PRÓPRIO. GTA Nº 004512 SÉRIE A - ANIMAIS PROCEDENTES DE PROPRIEDADE CADASTRADA "
    "NO SERVIÇO VETERINÁRIO OFICIAL.";

const char* const kOneLineObservation =
    "NOTA EMITIDA EM SUBSTITUIÇÃO À NOTA CANCELADA POR ERRO DE DIGITAÇÃO NO VALOR UNITÁRIO; "
    "VALORES CONFERIDOS PELO SETOR FISCAL DA COOPERATIVA E APROVADOS PELA GERÊNCIA "
    "ADMINISTRATIVA, SEM ALTERAÇÃO DE QUANTIDADES, PESOS OU PRAZOS DE PAGAMENTO ACORDADOS "
    "COM O FORNECEDOR.";

struct Kind {
    int company;
    bool producer;
    bool client;
    bool services;
    int titles;
    const char* titleKind;
    bool numbered;
    bool printed;
    const char* observation;
    int category;
    const char* nature;
};

const Kind kKinds[] = {
    {1, true, false, false, 3, "TIT", true, false, kLongObservation, 1, "1.101"},
    {1, false, true, false, 0, "TIT", false, false, nullptr, 5, "1.202"},
    {2, false, false, false, 1, "DUP", true, true, nullptr, 3, "1.101"},
    {3, false, false, false, 2, "TIT", true, false, kOneLineObservation, 2, "1.556"},
    {1, false, false, true, 1, "TIT", true, false, "SERVIÇOS CONFORME CONTRATO.", 6, "1.933"},
};

// Written after every invoice above, so that their keys and numbers stay as they were; the
// main company's one is not numbered, so that its next free number stays as it was too.
// With their observation of three lines, 17 items fill the forms' 20 body lines; 18 pass them.
constexpr std::array<int, 3> kBranchInvoiceSizes = {2, 17, 18};

const Kind kBranchKinds[] = {
    {1, false, true, false, 4, "TIT", false, false, kOneLineObservation, 5, "1.202"},
    {4, false, true, false, 6, "TIT", true, false, kOneLineObservation, 5, "1.202"},
    {5, false, true, false, 5, "TIT", true, false, kOneLineObservation, 5, "1.202"},
};

// Written last, for the same reason; two items each.
const Kind kManyTitleKinds[] = {
    {1, false, false, false, 5, "TIT", false, false, nullptr, 3, "1.101"},
    {1, false, false, false, 6, "TIT", false, false, nullptr, 3, "1.101"},
};
constexpr int kManyTitleInvoiceSize = 2;

class InvoiceWriter {
public:
    explicit InvoiceWriter(StageContext& ctx)
        : m_ctx(ctx),
          m_random(ctx.options.seed, "invoices"),
          m_invoice(ctx.db, insertSql("NUVRA_MAT.NOTA_ENTRADA", {"SEQUENCIAL_NOTA_ENTRADA",
                                                                 "CODIGO_EMPRESA",
                                                                 "NOTA_ENTRADA",
                                                                 "ESPECIE",
                                                                 "SERIE",
                                                                 "ORIGEM",
                                                                 "CODIGO_FORNECEDOR",
                                                                 "CODIGO_CLIENTE",
                                                                 "SEQUENCIAL_CATEGORIA_ENTRADA",
                                                                 "CODIGO_NATUREZA_OPERACAO",
                                                                 "DATA_EMISSAO",
                                                                 "DATA_ENTRADA",
                                                                 "TOTAL_PRODUTOS",
                                                                 "VALOR_TOTAL",
                                                                 "FRETE",
                                                                 "DESCONTOS",
                                                                 "DESPESAS_ACESSORIAS",
                                                                 "OBSERVACOES",
                                                                 "OBSERVACOES_CORPO",
                                                                 "USO_INTERNO",
                                                                 "ID_PROPRIEDADE_RURAL",
                                                                 "SEQUENCIAL_TRANSPORTADORA",
                                                                 "PLACA_VEICULO",
                                                                 "ESPECIE_VOLUMES",
                                                                 "PESO_BRUTO",
                                                                 "PESO_LIQUIDO"})),
          m_item(ctx.db, insertSql("NUVRA_MAT.ITEM_ENTRADA",
                                   {"SEQUENCIAL_MATERIAL", "SEQUENCIAL_NOTA_ENTRADA",
                                    "CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "DETALHES",
                                    "UNIDADE_ENTRADA", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                                    "VALOR_UNITARIO", "VALOR_TOTAL", "CODIGO_SITUACAO_TRIBUTARIA",
                                    "ICMS", "BASE_ICMS", "VALOR_ICMS", "IPI", "VALOR_IPI"})),
          m_tax(ctx.db, insertSql("NUVRA_MAT.TRIBUTACAO_ENTRADA",
                                  {"ID_TRIBUTACAO_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA",
                                   "SEQUENCIAL_MATERIAL", "CODIGO_TIPO_IMPOSTO", "BASE_CALCULO",
                                   "ALIQUOTA", "IMPOSTO_CREDITADO"})),
          m_totals(ctx.db,
                   "UPDATE \"NUVRA_MAT.NOTA_ENTRADA\" SET TOTAL_PRODUTOS = ?, VALOR_TOTAL = ?, "
                   "PESO_BRUTO = ?, PESO_LIQUIDO = ? WHERE SEQUENCIAL_NOTA_ENTRADA = ?"),
          m_title(ctx.db, insertSql("NUVRA_FIN.TITULO_PAGAR",
                                    {"SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA",
                                     "SEQUENCIAL_ESPECIE_TITULO", "SEQUENCIAL_NOTA_ENTRADA",
                                     "NUMERO_TITULO", "DATA_EMISSAO", "DATA_VENCIMENTO", "VALOR"})),
          m_titleKind(ctx.db,
                      "SELECT SEQUENCIAL_ESPECIE_TITULO FROM \"NUVRA_FIN.ESPECIE_TITULO\" "
                      "WHERE CODIGO_ESPECIE = ?"),
          m_stockRow(ctx.db,
                     "INSERT OR IGNORE INTO \"NUVRA_MAT.ESTOQUE\" (CODIGO_MATERIAL, "
                     "CODIGO_ALMOXARIFADO, ATIVO, CODIGO_UNIDADE_MEDIDA) VALUES (?, ?, 1, ?)"),
          m_lastBalance(ctx.db,
                        "SELECT QUANTIDADE_SALDO, VALOR_SALDO FROM \"NUVRA_MAT.SALDO_ESTOQUE\" "
                        "WHERE CODIGO_MATERIAL = ? AND CODIGO_ALMOXARIFADO = ? "
                        "ORDER BY DATA_SALDO DESC LIMIT 1"),
          m_movement(ctx.db,
                     insertSql("NUVRA_MAT.CONTA_CORRENTE_ESTOQUE",
                               {"SEQUENCIAL_CONTA_CORRENTE", "CODIGO_MATERIAL",
                                "CODIGO_ALMOXARIFADO", "DATA_MOVIMENTO", "TIPO_MOVIMENTO",
                                "QUANTIDADE", "VALOR_TOTAL", "SEQUENCIAL_MATERIAL", "DOCUMENTO"})),
          m_balance(ctx.db,
                    "INSERT INTO \"NUVRA_MAT.SALDO_ESTOQUE\" (CODIGO_MATERIAL, "
                    "CODIGO_ALMOXARIFADO, DATA_SALDO, QUANTIDADE_SALDO, VALOR_SALDO) "
                    "VALUES (?, ?, ?, ?, ?) ON CONFLICT (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                    "DATA_SALDO) DO UPDATE SET QUANTIDADE_SALDO = excluded.QUANTIDADE_SALDO, "
                    "VALOR_SALDO = excluded.VALOR_SALDO") {}

    void write(int size, const Kind& kind, double day);
    void writeNumberCounters();

private:
    std::vector<MaterialRef> pickItems(int size, const Kind& kind);
    void enterStock(const MaterialRef& m, int warehouse, double date, double quantity, double total,
                    std::int64_t item, std::optional<std::int64_t> number);
    std::int64_t titleKind(const char* code);

    StageContext& m_ctx;
    Random m_random;
    Statement m_invoice;
    Statement m_item;
    Statement m_tax;
    Statement m_totals;
    Statement m_title;
    Statement m_titleKind;
    Statement m_stockRow;
    Statement m_lastBalance;
    Statement m_movement;
    Statement m_balance;
    std::int64_t m_lastInvoice = 0;
    std::int64_t m_lastItem = 0;
    std::int64_t m_lastTax = 0;
    std::int64_t m_lastTitle = 0;
    std::map<int, std::int64_t> m_lastNumber;  // per company
};

std::int64_t InvoiceWriter::titleKind(const char* code) {
    m_titleKind.query(code);
    m_titleKind.step();
    return m_titleKind.integer(0);
}

std::vector<MaterialRef> InvoiceWriter::pickItems(int size, const Kind& kind) {
    const Plant& plant = m_ctx.plant;
    std::vector<const MaterialRef*> pool;
    const auto& first = kind.producer && !plant.animals.empty() ? plant.animals : plant.goods;
    for (const MaterialRef& m : first) {
        pool.push_back(&m);
    }
    if (kind.services || pool.empty()) {
        for (const MaterialRef& m : plant.services) {
            pool.push_back(&m);
        }
    }
    if (pool.empty()) {
        for (const MaterialRef& m : plant.animals) {
            pool.push_back(&m);
        }
    }
    // Distinct materials while the pool lasts, then again from the start.
    std::vector<MaterialRef> items;
    std::vector<const MaterialRef*> shuffled = pool;
    for (std::size_t i = shuffled.size(); i > 1; --i) {
        std::swap(shuffled[i - 1], shuffled[m_random.index(i)]);
    }
    for (int i = 0; i < size; ++i) {
        items.push_back(*shuffled[static_cast<std::size_t>(i) % shuffled.size()]);
    }
    return items;
}

void InvoiceWriter::enterStock(const MaterialRef& m, int warehouse, double date, double quantity,
                               double total, std::int64_t item,
                               std::optional<std::int64_t> number) {
    m_stockRow.run(m.code, warehouse, m.unit);
    double balanceQuantity = 0;
    double balanceValue = 0;
    m_lastBalance.query(m.code, warehouse);
    if (m_lastBalance.step()) {
        balanceQuantity = m_lastBalance.real(0);
        balanceValue = m_lastBalance.real(1);
    }
    m_movement.run(++m_ctx.plant.lastMovement, m.code, warehouse, date, "E", quantity, total, item,
                   number);
    m_balance.run(m.code, warehouse, static_cast<double>(static_cast<std::int64_t>(date)),
                  roundTo(balanceQuantity + quantity, 4), roundTo(balanceValue + total, 4));
}

void InvoiceWriter::write(int size, const Kind& kind, double day) {
    Random& r = m_random;
    const Plant& plant = m_ctx.plant;
    const std::int64_t id = ++m_lastInvoice;
    const int warehouse = plant.mainWarehouse.at(kind.company);

    // Addressee: a producer with his property, a client, or a firm.
    std::optional<std::int64_t> supplier;
    std::optional<std::int64_t> client;
    std::optional<std::int64_t> property;
    std::string uf = "SC";
    if (kind.client) {
        client = r.pick(plant.clients);
    } else {
        std::vector<const Supplier*> candidates;
        for (const Supplier& s : plant.suppliers) {
            if (s.producer == kind.producer) {
                candidates.push_back(&s);
            }
        }
        const Supplier& s = *candidates[r.index(candidates.size())];
        supplier = s.code;
        uf = s.uf;
        if (s.producer) {
            property = s.property;
        }
    }

    std::optional<std::int64_t> carrier;
    std::string plate;
    if (kind.producer) {
        carrier = plant.ownCarrier;
    } else if (kind.company == 2) {
        plate = "RCL4E21";
    } else {
        carrier = r.pick(plant.carriers);
    }

    std::optional<std::int64_t> number;
    if (kind.numbered) {
        number = ++m_lastNumber[kind.company] + 1000;
    }
    const double issued = day - static_cast<double>(r.between(0, 3));
    const double entered = day + static_cast<double>(r.between(8 * 60, 16 * 60)) / 1440.0;
    const double freight = kind.producer || kind.client ? 0.0 : r.real(0, 800, 2);
    const double discount = r.chance(0.3) ? r.real(5, 150, 2) : 0.0;
    const double expenses = r.chance(0.2) ? r.real(10, 90, 2) : 0.0;
    const char* volumes = kind.producer ? "CABEÇAS" : "VOLUMES";
    m_invoice.run(
        id, kind.company, number, "NF", kind.company == 2 ? "2" : "1", kNull, supplier, client,
        kind.category, kind.nature, issued, entered, 0.0, 0.0, freight, discount, expenses,
        kind.observation ? kind.observation : "",
        kind.client ? "DEVOLUÇÃO PARCIAL REFERENTE À NOTA FISCAL DE VENDA Nº 18.734." : "",
        kind.printed ? "I" : "", property, carrier, plate, volumes, 0.0, 0.0);

    double products = 0;
    double ipiTotal = 0;
    double gross = 0;
    double net = 0;
    for (const MaterialRef& m : pickItems(size, kind)) {
        const std::int64_t item = ++m_lastItem;
        const bool service = m.type == 'S';
        const bool kg = m.unit == "KG";
        double quantity = kg ? r.real(50, kind.producer ? 18000 : 2500, 2)
                             : static_cast<double>(r.between(1, service ? 4 : 120));
        const double unitValue = roundTo(m.price * r.real(0.95, 1.08, 3), 6);
        const double total = roundTo(quantity * unitValue, 2);
        // Producers sell with ICMS deferred; firms charge the state's rate.
        const double icms = service || kind.producer ? 0.0 : uf == "SC" ? 17.0 : 12.0;
        const double ipi = !service && !kind.producer && r.chance(0.15) ? 5.0 : 0.0;
        const double ipiValue = roundTo(total * ipi / 100, 2);
        const char* situation = service ? "041" : kind.producer ? "051" : "000";
        std::string details;
        if (r.chance(0.1)) {
            details = m.name + " - LOTE " + std::to_string(r.between(100, 999));
        }
        m_item.run(item, id, m.code, warehouse, details, m.unit, quantity, unitValue, unitValue,
                   total, situation, icms, icms > 0 ? total : 0.0, roundTo(total * icms / 100, 2),
                   ipi, ipiValue);
        if (service) {
            m_tax.run(++m_lastTax, id, item, 11, total, 5.0, roundTo(total * 0.05, 2));
        } else {
            enterStock(m, warehouse, entered, quantity, total, item, number);
            net += quantity * m.weightKg;
        }
        products += total;
        ipiTotal += ipiValue;
    }
    gross = net * 1.02;
    const double value = roundTo(products + freight + expenses + ipiTotal - discount, 2);
    m_totals.run(roundTo(products, 2), value, roundTo(gross, 3), roundTo(net, 3), id);

    // Installments every 30 days; the last one takes the cents left over.
    if (kind.titles > 0) {
        const std::int64_t kindId = titleKind(kind.titleKind);
        const double share = roundTo(value / kind.titles, 2);
        for (int t = 1; t <= kind.titles; ++t) {
            const double amount =
                t == kind.titles ? roundTo(value - share * (kind.titles - 1), 2) : share;
            const std::string title =
                (number ? std::to_string(*number) : "P" + std::to_string(id)) + "/" +
                std::to_string(t);
            m_title.run(++m_lastTitle, kind.company, kindId, id, title, issued,
                        static_cast<double>(static_cast<std::int64_t>(issued)) + 30.0 * t, amount);
        }
    }
}

void InvoiceWriter::writeNumberCounters() {
    // The issuing layouts go on from the last number each company gave.
    Statement counter(m_ctx.db, insertSql("NUVRA_MAT.NOTA_SAIDA_SEQUENCIA",
                                          {"CODIGO_EMPRESA", "SEQUENCIA_NOTA"}));
    for (int company = 1; company <= 5; ++company) {
        counter.run(company, m_lastNumber[company] + 1000);
    }
}

}  // namespace

void writeInvoices(StageContext& ctx) {
    InvoiceWriter writer(ctx);
    const DemoCalendar& c = ctx.plant.calendar;
    const double span = c.invoicesEnd - c.invoicesStart;
    const std::size_t total = kInvoiceSizes.size() * std::size(kKinds);
    std::size_t done = 0;
    for (int size : kInvoiceSizes) {
        for (const Kind& kind : kKinds) {
            // Spread over the month in the order written, so that numbers and
            // dates rise together.
            const double day = c.invoicesStart + std::floor(span * static_cast<double>(done) /
                                                            static_cast<double>(total));
            writer.write(size, kind, day);
            ++done;
            ctx.progress.report("notas de entrada",
                                static_cast<double>(done) / static_cast<double>(total));
        }
    }
    for (int size : kBranchInvoiceSizes) {
        for (const Kind& kind : kBranchKinds) {
            writer.write(size, kind, c.invoicesEnd);
        }
    }
    for (const Kind& kind : kManyTitleKinds) {
        writer.write(kManyTitleInvoiceSize, kind, c.invoicesEnd);
    }
    writer.writeNumberCounters();
}

}  // namespace nuvra::server::demo
