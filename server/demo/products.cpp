// Sales products of the billing-enabled materials (by-products, recyclables,
// packaging sold on): the product with the columns the billing page and the
// after-save step keep in line with the material, a second product for some
// materials sold in another unit, and the child rows that copying a material
// carries along (composition, traceability, replaced products, production
// descriptions, certificate composition, nutrition table, pallet partners,
// sales quotas).
#include "demo/plant.h"

namespace nuvra::server::demo {

namespace {

// First `count` characters of UTF-8 text, never splitting a character.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size() && n < count; ++n) {
        const auto lead = static_cast<unsigned char>(text[i]);
        i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    return text.substr(0, std::min(i, text.size()));
}

}  // namespace

struct ProductWriter::Impl {
    Impl(sqlite3* db, Plant& p, const DemoOptions& options)
        : plant(p),
          random(options.seed, "products"),
          product(db, insertSql("NUVRA_VEN.PRODUTO", {"SEQUENCIAL_PRODUTO",
                                                      "CODIGO_PRODUTO",
                                                      "SEQUENCIAL_LINHA",
                                                      "CLASSIFICACAO_FISCAL",
                                                      "CODIGO_UNIDADE_MEDIDA",
                                                      "CODIGO_IDENTIFICACAO",
                                                      "ALIQUOTA_ICMS",
                                                      "PESO_BRUTO",
                                                      "PESO_LIQUIDO",
                                                      "ESPECIE_VOLUME",
                                                      "MARCA",
                                                      "DESCRICAO",
                                                      "SEQUENCIAL_GRUPO_ICMS",
                                                      "DESCRICAO_FATURAMENTO",
                                                      "CODIGO_SITUACAO_TRIBUTARIA",
                                                      "TIPO",
                                                      "SIF",
                                                      "QUANTIDADE_CAIXA",
                                                      "SITUACAO",
                                                      "USUARIO_APROVACAO",
                                                      "DIAS_VALIDADE",
                                                      "CODIGO_ALMOXARIFADO",
                                                      "CODIGO_MATERIAL",
                                                      "CODIGO_UNIDADE_PESO",
                                                      "METODO_CONVERSAO_UNIDADE",
                                                      "ID_CLASSIFICACAO_FISCAL",
                                                      "COMESTIVEL",
                                                      "PRINCIPAL",
                                                      "ID_INSPECAO_FEDERAL",
                                                      "ID_LAYOUT_ETQ_INTERNA",
                                                      "ID_CAMARA",
                                                      "CODIGO_GRUPO",
                                                      "CODIGO_FAMILIA",
                                                      "ID_TIPO_ITEM_EFD",
                                                      "ID_GENERO_ITEM",
                                                      "ID_CLASSIFICACAO_ITEM_NFE",
                                                      "FORMA_COMPRA",
                                                      "PRECO_VENDA"})),
          composition(db, insertSql("NUVRA_VEN.COMPOSICAO",
                                    {"SEQUENCIAL_COMPOSICAO", "SEQUENCIAL_PRODUTO",
                                     "SEQUENCIAL_PRODUTO_FILHO", "CODIGO_ALMOXARIFADO",
                                     "QUANTIDADE", "BAIXA_ESTOQUE", "BONIFICADO",
                                     "PERCENTUAL_FINANCEIRO", "PERCENTUAL_PESO"})),
          trace(db, insertSql("NUVRA_VEN.COMPOSICAO_RASTREABILIDADE",
                              {"ID_COMPOSICAO_RASTREABILIDADE", "SEQUENCIAL_PRODUTO",
                               "SEQUENCIAL_PRODUTO_FILHO"})),
          replaced(db,
                   insertSql("NUVRA_VEN.GRUPO_PRODUTO",
                             {"ID_GRUPO_PRODUTO", "SEQUENCIAL_PRODUTO", "PRODUTO_SUBSTITUIDO"})),
          production(db, insertSql("NUVRA_VEN.PRODUTO_PCP",
                                   {"ID_PRODUTO_PCP", "SEQUENCIAL_PRODUTO", "ID_IDIOMA",
                                    "DESCRICAO", "DESCRICAO_MINISTERIO"})),
          certificate(db, insertSql("NUVRA_VEN.COMPOSICAO_CERTIFICADO",
                                    {"ID_COMPOSICAO_CERTIFICADO", "SEQUENCIAL_PRODUTO", "DESCRICAO",
                                     "QUANTIDADE", "PERCENTUAL"})),
          nutrition(db, insertSql("NUVRA_VEN.TABELA_NUTRICIONAL",
                                  {"ID_TABELA_NUTRICIONAL", "SEQUENCIAL_PRODUTO", "CODIGO",
                                   "DESCRICAO", "QUANTIDADE", "PERCENTUAL_DIARIO"})),
          pallet(db, insertSql("NUVRA_VEN.PRODUTO_SIMILAR_PALLET",
                               {"ID_PRODUTO_SIMILAR_PALLET", "SEQUENCIAL_PRODUTO",
                                "SEQUENCIAL_PRODUTO_FILHO"})),
          quota(db, insertSql("NUVRA_VEN.COTA_VENDA_PRODUTO",
                              {"ID_COTA_VENDA_PRODUTO", "SEQUENCIAL_PRODUTO", "ID_COTA_VENDA"})),
          productIds("NUVRA_VEN.SQ_PRODUTO", options.materials),
          compositionIds("NUVRA_VEN.SQ_COMPOSICAO", options.materials),
          traceIds("NUVRA_VEN.SQ_COMPOSICAO_RASTREABILIDADE", options.materials),
          replacedIds("NUVRA_VEN.SQ_GRUPO_PRODUTO", options.materials),
          productionIds("NUVRA_VEN.SQ_PRODUTO_PCP", options.materials),
          certificateIds("NUVRA_VEN.SQ_COMPOSICAO_CERTIFICADO", options.materials),
          nutritionIds("NUVRA_VEN.SQ_TABELA_NUTRICIONAL", options.materials),
          palletIds("NUVRA_VEN.SQ_PRODUTO_SIMILAR_PALLET", options.materials),
          quotaIds("NUVRA_VEN.SQ_COTA_VENDA_PRODUTO", options.materials) {}

    std::int64_t writeProduct(const GeneratedMaterial& m, const std::string& code,
                              const std::string& description, const std::string& unit, bool main);
    void writeChildren(const GeneratedMaterial& m, std::int64_t main, std::int64_t second);

    Plant& plant;
    Random random;
    Statement product;
    Statement composition;
    Statement trace;
    Statement replaced;
    Statement production;
    Statement certificate;
    Statement nutrition;
    Statement pallet;
    Statement quota;
    KeyCounter productIds;
    KeyCounter compositionIds;
    KeyCounter traceIds;
    KeyCounter replacedIds;
    KeyCounter productionIds;
    KeyCounter certificateIds;
    KeyCounter nutritionIds;
    KeyCounter palletIds;
    KeyCounter quotaIds;
    std::int64_t lastMain = 0;
};

std::int64_t ProductWriter::Impl::writeProduct(const GeneratedMaterial& m, const std::string& code,
                                               const std::string& description,
                                               const std::string& unit, bool main) {
    const FamilySpec& f = *m.group->family;
    const GroupSpec& g = *m.group->group;
    const int line = g.line ? g.line : f.line ? f.line : 3;
    // By-products of the slaughter carry the plant's inspection mark.
    const bool inspected = f.code == 12 && g.code <= 3;
    const bool edible = m.name.find("BANHA") != std::string::npos;
    const auto room = plant.roomOfWarehouse.find(m.warehouse);
    const std::int64_t id = productIds.next();
    const double boxes = static_cast<double>(random.between(1, 40));
    product.run(
        id, code, plant.lineIds.at(line), g.ncm ? g.ncm : "", unit, m.identification, 17.0,
        roundTo(m.weightKg * 1.05, 3), m.weightKg, main ? "VOLUME" : "CAIXA", "", description,
        m.icmsGroup, firstCharacters(description, 60), "000", f.productKind ? f.productKind : "R",
        inspected ? "3021" : "", boxes, 0, 0, inspected ? 180 : 0, m.warehouse, m.code, "KG", "E",
        m.classification ? std::optional<std::int64_t>(m.classification) : std::nullopt,
        edible ? 1 : 0, main ? 1 : 0,
        inspected ? std::optional<std::int64_t>(plant.inspection) : std::nullopt, plant.labelLayout,
        room != plant.roomOfWarehouse.end() && inspected ? std::optional<std::int64_t>(room->second)
                                                         : std::nullopt,
        g.code, f.code, m.efdType, m.genre, m.nfeClass, "PC", roundTo(m.price * 1.35, 4));
    return id;
}

void ProductWriter::Impl::writeChildren(const GeneratedMaterial& m, std::int64_t main,
                                        std::int64_t second) {
    const FamilySpec& f = *m.group->family;
    const GroupSpec& g = *m.group->group;
    production.run(productionIds.next(), main, 1, m.name, m.name);
    if (second) {
        composition.run(compositionIds.next(), second, main, m.warehouse,
                        static_cast<double>(random.between(5, 50)), 1, 0, 100.0, 100.0);
        trace.run(traceIds.next(), second, main);
        pallet.run(palletIds.next(), main, second);
    }
    if (f.code == 12 && g.code == 2) {
        certificate.run(certificateIds.next(), main, "PROTEÍNA BRUTA", 45.0, 45.0);
        certificate.run(certificateIds.next(), main, "EXTRATO ETÉREO", 12.0, 12.0);
        certificate.run(certificateIds.next(), main, "MATÉRIA MINERAL", 30.0, 30.0);
    }
    if (m.name.find("BANHA") != std::string::npos) {
        struct Nutrient {
            const char* name;
            const char* amount;
            double daily;
        };
        static const Nutrient kNutrients[] = {
            {"VALOR ENERGÉTICO", "126 KCAL = 529 KJ", 6.3},
            {"CARBOIDRATOS", "0 G", 0},
            {"PROTEÍNAS", "0 G", 0},
            {"GORDURAS TOTAIS", "14 G", 25.5},
            {"GORDURAS SATURADAS", "5,6 G", 25.5},
            {"SÓDIO", "0 MG", 0},
        };
        int code = 0;
        for (const Nutrient& n : kNutrients) {
            nutrition.run(nutritionIds.next(), main, ++code, n.name, n.amount, n.daily);
        }
    }
    if (lastMain && random.chance(0.1)) {
        replaced.run(replacedIds.next(), main, lastMain);
    }
    if (random.chance(0.15)) {
        quota.run(quotaIds.next(), main, random.between(1, 5));
    }
}

ProductWriter::ProductWriter(sqlite3* db, Plant& plant, const DemoOptions& options)
    : m_impl(std::make_unique<Impl>(db, plant, options)) {}

ProductWriter::~ProductWriter() = default;

void ProductWriter::write(const GeneratedMaterial& m) {
    if (!m.billing) {
        return;
    }
    Impl& impl = *m_impl;
    const std::int64_t main = impl.writeProduct(m, std::to_string(m.code), m.name, m.unit, true);
    std::int64_t second = 0;
    // Some are also sold by the box or drum: a second product of the material.
    if (impl.random.chance(0.25)) {
        const std::string unit = m.unit == "KG" ? "TB" : "CX";
        second = impl.writeProduct(m, std::to_string(m.code) + "-" + unit,
                                   firstCharacters(m.name, 110) + " (" + unit + ")", unit, false);
    }
    impl.writeChildren(m, main, second);
    impl.lastMain = main;
}

}  // namespace nuvra::server::demo
