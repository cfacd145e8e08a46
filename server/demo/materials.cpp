// The materials and services themselves, one after another with the rows
// that belong to each: purchase-unit conversions (the server adds the main
// unit's row), equivalent units, supplier links, dated observations and the
// block history; stock rows and sales products are written by their own
// writers from the same loop, while the material's data is at hand.
#include <algorithm>
#include <cstring>

#include "demo/documents.h"
#include "demo/plant.h"

namespace nuvra::server::demo {

namespace {

const std::vector<const char*> kObservations = {
    "SOLICITAR AMOSTRA ANTES DE NOVA COMPRA",
    "ITEM HOMOLOGADO PELA QUALIDADE EM AUDITORIA INTERNA",
    "PREFERIR FORNECEDOR LOCAL POR PRAZO DE ENTREGA",
    "MATERIAL CONTROLADO - EXIGE FISPQ ATUALIZADA",
    "CONFERIR LOTE E VALIDADE NO RECEBIMENTO",
    "SUBSTITUI O CÓDIGO ANTIGO NO INVENTÁRIO",
    "COMPRA SOMENTE COM APROVAÇÃO DA GERÊNCIA INDUSTRIAL",
};

const std::vector<const char*> kMakers = {
    "TECNOPAMPA INDÚSTRIA DE EQUIPAMENTOS LTDA",
    "SULFLEX ARTEFATOS DE BORRACHA S.A.",
    "FORTAÇO FERRAMENTAS LTDA",
    "TERMOSUL REFRIGERAÇÃO INDUSTRIAL LTDA",
    "ISOBRAS EMBALAGENS LTDA",
    "ELETROSUL COMPONENTES ELÉTRICOS S.A.",
};

// GTIN-13 with its check digit, under the country prefix 789.
std::string gtin13(Random& random) {
    std::string code = "789" + makeDigits(random, 9);
    int sum = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        sum += (code[i] - '0') * (i % 2 == 0 ? 1 : 3);
    }
    code += static_cast<char>('0' + (10 - sum % 10) % 10);
    return code;
}

// Fuel product codes of the regulator, nine digits, per item of the group.
std::optional<std::int64_t> anpCode(const GroupRef& g, std::string_view item) {
    if (g.family->code != 9 || g.group->code != 1) {
        return std::nullopt;
    }
    if (item.find("S10") != std::string_view::npos) {
        return 820101034;
    }
    if (item.find("S500") != std::string_view::npos) {
        return 820101012;
    }
    if (item.find("GASOLINA") != std::string_view::npos) {
        return 320102001;
    }
    return 910101001;
}

class MaterialWriter {
public:
    MaterialWriter(StageContext& ctx)
        : m_ctx(ctx),
          m_random(ctx.options.seed, "materials"),
          m_material(ctx.db, insertSql("NUVRA_MAT.MATERIAL", {"CODIGO_MATERIAL",
                                                              "CODIGO_FAMILIA",
                                                              "CODIGO_GRUPO",
                                                              "CODIGO_IDENTIFICACAO",
                                                              "CODIGO_MARCA",
                                                              "NOME",
                                                              "TIPO_MATERIAL",
                                                              "XYZ",
                                                              "ABC",
                                                              "CODIGO_UNIDADE_MEDIDA",
                                                              "CODIGO_ALMOXARIFADO",
                                                              "ESTOQUE_MINIMO",
                                                              "ESTOQUE_MAXIMO",
                                                              "LOTE_ECONOMICO",
                                                              "LEAD_TIME",
                                                              "PERIODO_UTILIZACAO",
                                                              "FORMA_COMPRA",
                                                              "APLICACAO_DIRETA",
                                                              "MINIMO_PARTICIPANTE",
                                                              "PERMITIR_ALTERACAO_COMPRA",
                                                              "ULTIMA_CONFERENCIA",
                                                              "CONSUMO_ABC",
                                                              "CODIGO_BARRA",
                                                              "PADRAO_CODIGO_BARRA",
                                                              "PRECO_VISTA",
                                                              "PRECO_PRAZO",
                                                              "PRECO_ATACADO",
                                                              "CUSTO_MERCADO",
                                                              "CLASSIFICACAO_FISCAL",
                                                              "ID_CLASSIFICACAO_FISCAL",
                                                              "NCM",
                                                              "CODIGO_SITUACAO_TRIBUTARIA",
                                                              "REDUCAO_ICMS",
                                                              "ALIQUOTA_ICMS_INTERNO",
                                                              "SEQUENCIAL_GRUPO_ICMS",
                                                              "ID_CLASSIF_PIS_COFINS",
                                                              "ID_CLASSIFICACAO_COFINS",
                                                              "ID_TIPO_ITEM_EFD",
                                                              "ID_GENERO_ITEM",
                                                              "ID_CLASSIFICACAO_ITEM_NFE",
                                                              "CODIGO_LST",
                                                              "DESTACA_IPI_BASE_CALCULO_ICMS",
                                                              "CODIGO_PRODUTO_ANP",
                                                              "DESCRICAO_PRODUTO_ANP",
                                                              "PAPEL_IMUNE",
                                                              "QUANTIDADE_SERVICO",
                                                              "TIPO_SERVICO",
                                                              "HABILITA_FATURAMENTO",
                                                              "TIPO_PRODUTO",
                                                              "CODIGO_ANTIGO",
                                                              "OBSERVACAO",
                                                              "TIPO_DEVOLUCAO_DEFAULT",
                                                              "DURABILIDADE_EPI",
                                                              "TIPO_VALIDACAO_DURABILIDADE",
                                                              "ID_LAYOUT_EXP",
                                                              "PESO_LIQUIDO",
                                                              "PESO_BRUTO",
                                                              "UTILIZA_LOTE_VALIDADE",
                                                              "RAZAO_SOCIAL_FABRICANTE",
                                                              "PAIS_ORIGEM",
                                                              "COMPOSICAO1",
                                                              "COMPOSICAO2",
                                                              "ARQUIVO1"})),
          m_conversion(ctx.db, insertSql("NUVRA_MAT.CONVERSAO_UNIDADE",
                                         {"CODIGO_MATERIAL", "UNIDADE_MEDIDA_CONVERSAO",
                                          "FATOR_CONVERSAO", "UNIDADE_DEFAULT"})),
          m_mainUnitDefault(ctx.db,
                            "UPDATE \"NUVRA_MAT.CONVERSAO_UNIDADE\" SET UNIDADE_DEFAULT = 1 "
                            "WHERE CODIGO_MATERIAL = ? AND UNIDADE_MEDIDA_CONVERSAO = ?"),
          m_equivalent(ctx.db, insertSql("NUVRA_MAT.UNIDADE_EQUIVALENTE",
                                         {"ID_UNIDADE_EQUIVALENTE", "CODIGO_MATERIAL",
                                          "CODIGO_UNIDADE_MEDIDA", "FATOR_CONVERSAO",
                                          "METODO_CONVERSAO_UNIDADE"})),
          m_supplierLink(ctx.db,
                         insertSql("NUVRA_MAT.MATERIAL_FORNECEDOR",
                                   {"SEQUENCIAL_MATERIAL_FORNECEDOR", "CODIGO_FORNECEDOR",
                                    "CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA",
                                    "CODIGO_MATERIAL_FORNECEDOR", "CATEGORIA", "SUBCATEGORIA"})),
          m_observation(ctx.db, insertSql("NUVRA_MAT.OBSERVACAO_MATERIAL",
                                          {"ID_OBSERVACAO_MATERIAL", "CODIGO_MATERIAL", "DATA",
                                           "USUARIO", "OBSERVACAO"})),
          m_block(ctx.db, insertSql("NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL",
                                    {"ID_HISTORICO_BLOQUEIO_MATERIAL", "CODIGO_MATERIAL", "DATA",
                                     "MOTIVO", "TIPO", "USUARIO", "ID_MOTIVO_BLOQUEIO_MATERIAL"})),
          m_reasonText(ctx.db,
                       "SELECT DESCRICAO FROM \"NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL\" "
                       "WHERE ID_MOTIVO_BLOQUEIO_MATERIAL = ?"),
          m_equivalentIds("NUVRA_MAT.SQ_UNIDADE_EQUIVALENTE", ctx.options.materials),
          m_supplierIds("NUVRA_MAT.SQ_MATERIAL_FORNECEDOR", ctx.options.materials),
          m_observationIds("NUVRA_MAT.SQ_OBSERVACAO_MATERIAL", ctx.options.materials),
          m_blockIds("NUVRA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL", ctx.options.materials) {
        int total = 0;
        for (const FamilySpec& f : families()) {
            total += f.share;
            m_shares.push_back(total);
        }
    }

    GeneratedMaterial write(std::int64_t code);

private:
    const GroupRef& pickGroup();
    double historyDate();
    void writeUnits(const GeneratedMaterial& m, const GroupSpec& g);
    void writeSupplierLinks(const GeneratedMaterial& m);
    void writeObservations(const GeneratedMaterial& m);
    void writeBlockHistory(GeneratedMaterial& m);

    StageContext& m_ctx;
    Random m_random;
    std::vector<int> m_shares;
    Statement m_material;
    Statement m_conversion;
    Statement m_mainUnitDefault;
    Statement m_equivalent;
    Statement m_supplierLink;
    Statement m_observation;
    Statement m_block;
    Statement m_reasonText;
    KeyCounter m_equivalentIds;
    KeyCounter m_supplierIds;
    KeyCounter m_observationIds;
    KeyCounter m_blockIds;
};

const GroupRef& MaterialWriter::pickGroup() {
    const int draw = static_cast<int>(m_random.between(1, m_shares.back()));
    const auto family = static_cast<std::size_t>(
        std::lower_bound(m_shares.begin(), m_shares.end(), draw) - m_shares.begin());
    const FamilySpec& f = families()[family];
    const GroupSpec& g = f.groups[m_random.index(f.groups.size())];
    for (const GroupRef& ref : m_ctx.plant.groups) {
        if (ref.group == &g) {
            return ref;
        }
    }
    throw std::logic_error("demo group not registered");
}

double MaterialWriter::historyDate() {
    const DemoCalendar& c = m_ctx.plant.calendar;
    // A working-hours time of day, whole minutes.
    const double minutes = static_cast<double>(m_random.between(7 * 60, 18 * 60)) / 1440.0;
    return static_cast<double>(m_random.between(static_cast<std::int64_t>(c.historyStart),
                                                static_cast<std::int64_t>(c.invoicesStart) - 1)) +
           minutes;
}

GeneratedMaterial MaterialWriter::write(std::int64_t code) {
    Random& r = m_random;
    Plant& plant = m_ctx.plant;
    const GroupRef& ref = pickGroup();
    const FamilySpec& f = *ref.family;
    const GroupSpec& g = *ref.group;
    const std::string item = r.pick(g.items);
    std::string name = item + " " + r.pick(g.details);

    GeneratedMaterial m{};
    m.code = code;
    m.group = &ref;
    m.name = name;
    m.unit = g.unit;
    m.type = f.type;
    m.warehouse = f.warehouse;
    m.identification = f.identification;
    const int xyz = static_cast<int>(r.between(1, 10));
    m.xyz = xyz <= 6 ? "X" : xyz <= 9 ? "Y" : "Z";
    m.price = std::max(0.01, r.real(g.priceMin, g.priceMax, 2));
    const bool goods = f.type == 'M';
    m.weightKg = goods ? std::max(0.001, roundTo(g.weightKg * r.real(0.9, 1.1, 3), 3)) : 0;
    m.minimum = goods ? static_cast<double>(r.between(0, 20)) * g.factor : 0;
    m.maximum = m.minimum * 3;
    m.billing = goods && r.chance(g.billingShare);
    m.classification = g.ncm ? plant.classificationIds.at(g.ncm) : 0;
    m.efdType = plant.efdTypeIds.at(f.efdType);
    m.genre = plant.genreIds.at(f.genre);
    m.nfeClass = plant.nfeClassIds[goods ? 0 : 1];
    m.icmsGroup = plant.icmsGroupIds.at(f.icmsGroup);
    m.situation = "D";

    const int abc = static_cast<int>(r.between(1, 10));
    const std::optional<std::int64_t> brand =
        goods && r.chance(0.6) ? std::optional<std::int64_t>(r.between(1, 12)) : std::nullopt;
    const std::optional<double> checked =
        r.chance(0.4)
            ? std::optional<double>(static_cast<double>(static_cast<std::int64_t>(historyDate())))
            : std::nullopt;
    const std::string barcode = goods && r.chance(0.3) ? gtin13(r) : "";
    const char* barcodeKind = !barcode.empty() ? "13" : goods ? "UI" : "";
    const char* situation = std::strcmp(f.efdType, "01") == 0 && f.code == 1 ? "051"
                            : f.code == 9                                    ? "060"
                            : goods                                          ? "000"
                                                                             : "041";
    const std::size_t pisIndex = r.index(plant.pisCofinsIds.size());
    const int purchaseForm = static_cast<int>(r.between(1, 10));
    const std::optional<std::int64_t> anp = anpCode(ref, item);
    std::optional<std::int64_t> returnType;
    if (f.code == 5) {
        returnType = plant.returnTypeIds.at(3);
    } else if (goods && r.chance(0.2)) {
        returnType = plant.returnTypeIds.at(1);
    }
    const int durability = f.code == 5 ? static_cast<int>(r.between(3, 18)) * 10 : 0;
    const char* durabilityKind = f.code == 5 && r.chance(0.5) ? "G" : "M";
    std::string legacy;
    if (r.chance(0.3)) {
        legacy = "A" + makeDigits(r, 6);
    }
    std::string note;
    if (r.chance(0.05)) {
        note = r.pick(kObservations);
    }
    std::string maker;
    std::string country = goods ? "BRASIL" : "";
    if (goods && r.chance(0.2)) {
        maker = r.pick(kMakers);
        if (f.code == 6 && r.chance(0.3)) {
            country = r.chance(0.5) ? "ALEMANHA" : "ITÁLIA";
        }
    }
    const bool protein = f.code == 12 && g.code == 2;
    const std::string safetySheet =
        f.code == 4 && r.chance(0.3)
            ? "\\\\SERVIDOR\\QUALIDADE\\FISPQ\\FISPQ_" + std::to_string(code) + ".PDF"
            : "";
    const double servicesQuantity = goods ? 0 : static_cast<double>(r.between(1, 12));
    const double cost = m.price;

    m_material.run(
        code, f.code, g.code, m.identification, brand, m.name, std::string(1, m.type), m.xyz,
        abc == 1   ? "A"
        : abc <= 3 ? "B"
                   : "C",
        m.unit, m.warehouse, m.minimum, m.maximum, g.purchaseUnit ? g.factor : 1.0,
        static_cast<std::int64_t>(r.between(0, 30)), "C",
        purchaseForm <= 7   ? "PC"
        : purchaseForm <= 9 ? "DI"
                            : "AM",
        goods ? 0 : 1, 3, "N", checked,
        abc == 1 ? std::optional<double>(roundTo(cost * 1000, 2)) : std::nullopt, barcode,
        barcodeKind, m.billing ? roundTo(cost * 1.35, 2) : 0.0,
        m.billing ? roundTo(cost * 1.45, 2) : 0.0, m.billing ? roundTo(cost * 1.25, 2) : 0.0, cost,
        g.ncm ? g.ncm : "",
        m.classification ? std::optional<std::int64_t>(m.classification) : std::nullopt,
        g.ncm ? ncmDigits(g.ncm) : "", situation, 0.0, goods ? 17.0 : 0.0, m.icmsGroup,
        plant.pisCofinsIds[pisIndex], plant.cofinsIds[pisIndex], m.efdType, m.genre, m.nfeClass,
        g.serviceListItem ? std::optional<int>(g.serviceListItem) : std::nullopt, 0, anp,
        anp ? item : "", 0, goods ? std::nullopt : std::optional<double>(servicesQuantity),
        goods ? "" : "PJ", m.billing ? 1 : 0, m.billing && f.productKind ? f.productKind : "",
        legacy, note, returnType, durability, durabilityKind,
        m.billing ? std::optional<std::int64_t>(plant.labelLayout) : std::nullopt,
        goods ? std::optional<double>(m.weightKg) : std::nullopt,
        goods ? std::optional<double>(roundTo(m.weightKg * 1.05, 3)) : std::nullopt,
        f.code == 2 || f.code == 4 ? "S" : "N", maker, country,
        protein ? "PROTEÍNA BRUTA MÍN. 45%" : "", protein ? "MATÉRIA MINERAL MÁX. 35%" : "",
        safetySheet);

    writeUnits(m, g);
    writeSupplierLinks(m);
    writeObservations(m);
    writeBlockHistory(m);
    return m;
}

void MaterialWriter::writeUnits(const GeneratedMaterial& m, const GroupSpec& g) {
    // Some row must be the default purchase unit: the purchase unit when
    // the group has one, else the main unit's own row.
    if (g.purchaseUnit) {
        m_conversion.run(m.code, g.purchaseUnit, g.factor, 1);
    } else {
        m_mainUnitDefault.run(m.code, m.unit);
    }
    if (m.unit == "KG" && m_random.chance(0.05)) {
        m_conversion.run(m.code, "T", 1000.0, 0);
    }
    if (!m_random.chance(0.08)) {
        return;
    }
    // 'E': one main unit is `factor` equivalent units; 'A' the other way.
    if (m.unit == "KG") {
        m_equivalent.run(m_equivalentIds.next(), m.code, "G", 1000.0, "E");
    } else if (m.unit == "L") {
        m_equivalent.run(m_equivalentIds.next(), m.code, "ML", 1000.0, "E");
    } else if (m.unit == "UN") {
        m_equivalent.run(m_equivalentIds.next(), m.code, "PCT", 10.0, "A");
    }
}

void MaterialWriter::writeSupplierLinks(const GeneratedMaterial& m) {
    const auto& suppliers = m.group->suppliers;
    if (m.type != 'M' || suppliers.empty()) {
        return;
    }
    const int links = static_cast<int>(m_random.between(0, 2));
    const std::size_t first = m_random.index(suppliers.size());
    for (int k = 0; k < links && k < static_cast<int>(suppliers.size()); ++k) {
        const std::int64_t supplier =
            suppliers[(first + static_cast<std::size_t>(k)) % suppliers.size()];
        // The supplier's code starts as ours; half of them have their own.
        std::string theirCode = std::to_string(m.code);
        if (m_random.chance(0.5)) {
            theirCode = "F" + makeDigits(m_random, 6);
        }
        const GroupSpec& g = *m.group->group;
        m_supplierLink.run(m_supplierIds.next(), supplier, m.code, m.name,
                           g.purchaseUnit ? g.purchaseUnit : g.unit, theirCode,
                           m.group->family->name, g.name);
    }
}

void MaterialWriter::writeObservations(const GeneratedMaterial& m) {
    if (!m_random.chance(0.06)) {
        return;
    }
    const int count = static_cast<int>(m_random.between(1, 2));
    for (int k = 0; k < count; ++k) {
        const double date = historyDate();
        const std::string& user = m_random.pick(m_ctx.plant.users);
        const char* text = m_random.pick(kObservations);
        m_observation.run(m_observationIds.next(), m.code, date, user, text);
    }
}

void MaterialWriter::writeBlockHistory(GeneratedMaterial& m) {
    if (!m_random.chance(0.03)) {
        return;
    }
    // The server sets the material's situation from each new row.
    auto record = [&](std::int64_t reason, const char* type, double date) {
        m_reasonText.query(reason);
        m_reasonText.step();
        const std::string text = m_reasonText.text(0);
        const std::string& user = m_random.pick(m_ctx.plant.users);
        m_block.run(m_blockIds.next(), m.code, date, text, type, user, reason);
        m.situation = type;
    };
    const double blocked = historyDate();
    record(m_random.pick(m_ctx.plant.blockReasons), "B", blocked);
    if (m_random.chance(0.35)) {
        record(m_random.pick(m_ctx.plant.unblockReasons), "D", blocked + 1.5);
    }
}

}  // namespace

void writeMaterials(StageContext& ctx) {
    MaterialWriter materials(ctx);
    StockWriter stock(ctx.db, ctx.plant, ctx.options.seed);
    ProductWriter products(ctx.db, ctx.plant, ctx.options);
    Plant& plant = ctx.plant;
    const std::int64_t n = ctx.options.materials;
    for (std::int64_t code = 1; code <= n; ++code) {
        const GeneratedMaterial m = materials.write(code);
        stock.write(m);
        products.write(m);
        // Invoices take their items from the first unblocked materials.
        if (m.situation == "D") {
            MaterialRef ref{
                m.code, m.name, m.unit, m.type, m.price, m.weightKg, m.type == 'M' ? 17 : 0};
            if (m.group->family->code == 1 && plant.animals.size() < 200) {
                plant.animals.push_back(ref);
            } else if (m.type == 'M' && plant.goods.size() < 600) {
                plant.goods.push_back(ref);
            } else if (m.type == 'S' && plant.services.size() < 150) {
                plant.services.push_back(ref);
            }
        }
        if (code % 1000 == 0 || code == n) {
            ctx.progress.report("materiais", static_cast<double>(code) / static_cast<double>(n));
        }
    }
}

}  // namespace nuvra::server::demo
