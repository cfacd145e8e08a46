// Units of measure, identifications, brands, the families and their groups
// from the catalogue, and which users maintain which groups (the materials
// list shows a user only the groups he maintains).
#include "demo/plant.h"

namespace nuvra::server::demo {

namespace {

void writeUnits(StageContext& ctx) {
    static const char* const kUnits[][2] = {
        {"UN", "UNIDADE"},      {"KG", "QUILOGRAMA"}, {"G", "GRAMA"},      {"T", "TONELADA"},
        {"L", "LITRO"},         {"ML", "MILILITRO"},  {"M", "METRO"},      {"M2", "METRO QUADRADO"},
        {"M3", "METRO CÚBICO"}, {"CX", "CAIXA"},      {"PC", "PEÇA"},      {"PCT", "PACOTE"},
        {"PAR", "PAR"},         {"RL", "ROLO"},       {"SC", "SACO"},      {"FD", "FARDO"},
        {"GL", "GALÃO"},        {"BB", "BOMBONA"},    {"BD", "BALDE"},     {"TB", "TAMBOR"},
        {"CIL", "CILINDRO"},    {"JG", "JOGO"},       {"MIL", "MILHEIRO"}, {"CAB", "CABEÇA"},
        {"DZ", "DÚZIA"},        {"H", "HORA"},        {"SV", "SERVIÇO"},
    };
    Statement unit(ctx.db,
                   insertSql("NUVRA_MAT.UNIDADE_MEDIDA", {"CODIGO_UNIDADE_MEDIDA", "DESCRICAO"}));
    for (const auto& u : kUnits) {
        unit.run(u[0], u[1]);
    }

    static const char* const kIdentifications[] = {
        "MATÉRIA-PRIMA E INSUMOS", "USO E CONSUMO", "MANUTENÇÃO",
        "ATIVO IMOBILIZADO",       "SUBPRODUTO",    "SERVIÇO"};
    Statement identification(
        ctx.db, insertSql("NUVRA_MAT.IDENTIFICACAO", {"CODIGO_IDENTIFICACAO", "DESCRICAO"}));
    int code = 0;
    for (const char* text : kIdentifications) {
        identification.run(++code, text);
    }

    static const char* const kBrands[] = {"GENÉRICA",     "TECNOPAMPA", "SULFLEX",  "POLIVALE",
                                          "FORTAÇO",      "CAMPOLIMPO", "TERMOSUL", "NORTELUB",
                                          "SERRANA INOX", "AGROTEC",    "ISOBRAS",  "ELETROSUL"};
    Statement brand(ctx.db, insertSql("NUVRA_MAT.MARCA", {"CODIGO_MARCA", "DESCRICAO"}));
    code = 0;
    for (const char* text : kBrands) {
        brand.run(++code, text);
    }
}

void writeFamilies(StageContext& ctx) {
    Random random(ctx.options.seed, "families");
    Plant& plant = ctx.plant;
    Statement family(
        ctx.db, insertSql("NUVRA_MAT.FAMILIA", {"CODIGO_FAMILIA",       "NOME",
                                                "CODIGO_IDENTIFICACAO", "CODIGO_UNIDADE_MEDIDA",
                                                "CODIGO_ALMOXARIFADO",  "LEAD_TIME",
                                                "FORMA_COMPRA",         "CLASSIFICACAO_XYZ",
                                                "APLICACAO_DIRETA",     "ID_TIPO_ITEM_EFD",
                                                "SEQUENCIAL_LINHA",     "SEQUENCIAL_GRUPO_ICMS",
                                                "ESPECIE_VOLUME",       "IMPRIME_INVENTARIO",
                                                "LOTE_VALIDADE_COMPRA", "METODO_CONVERSAO_UNIDADE",
                                                "UTILIZA_PRODUTO",      "OBRIGATORIO_CONTROLE_COTA",
                                                "TIPO_PRODUTO",         "MARGEM_VENDA"}));
    Statement group(ctx.db, insertSql("NUVRA_MAT.GRUPO", {"CODIGO_FAMILIA", "CODIGO_GRUPO", "NOME",
                                                          "ATIVO", "DURABILIDADE_EPI"}));
    for (const FamilySpec& f : families()) {
        const bool service = f.type == 'S';
        const bool sells = f.line != 0 || f.productKind != nullptr;
        family.run(f.code, f.name, f.identification, f.groups.front().unit, f.warehouse,
                   random.between(3, 30), service ? "DI" : "PC", "X", service ? 1 : 0,
                   plant.efdTypeIds.at(f.efdType),
                   f.line ? std::optional<std::int64_t>(plant.lineIds.at(f.line)) : std::nullopt,
                   plant.icmsGroupIds.at(f.icmsGroup), service ? "" : "VOLUME", service ? 0 : 1,
                   f.code == 2 ? 1 : 0, "E", sells ? 1 : 0, f.code == 5 ? 1 : 0,
                   f.productKind ? f.productKind : "", sells ? 25.0 : 0.0);
        for (const GroupSpec& g : f.groups) {
            // Protective equipment wears out: its groups carry a durability.
            group.run(f.code, g.code, g.name, 1,
                      f.code == 5 ? std::optional<int>(30 * g.code + 30) : std::nullopt);
            plant.groups.push_back({&f, &g, {}});
        }
    }
    // An inactive group with no materials: the save refuses new ones there.
    group.run(6, 9, "PEÇAS DE LINHA DESATIVADA", 0, kNull);
}

void writeGroupUsers(StageContext& ctx) {
    Plant& plant = ctx.plant;
    Statement groupUser(ctx.db,
                        insertSql("NUVRA_MAT.GRUPO_USUARIO",
                                  {"USUARIO", "CODIGO_FAMILIA", "CODIGO_GRUPO", "MANUTENCAO"}));
    for (const std::string& user : plant.users) {
        for (const GroupRef& g : plant.groups) {
            const int family = g.family->code;
            int maintains = 1;
            if (user == "COMPRADOR" && family == 1) {
                maintains = 0;
            } else if (user == "ALMOXARIFE") {
                // Sees stock families only; maintenance parts belong to the
                // workshop, whose rows are there but switched off.
                if (family == 6 || family == 7 || family == 8) {
                    maintains = 0;
                } else if (family != 3 && family != 4 && family != 5 && family != 10) {
                    continue;
                }
            } else if (user == "ANTIGO" && family != 11) {
                continue;
            }
            groupUser.run(user, family, g.group->code, maintains);
        }
    }
}

}  // namespace

void writeUnitsAndFamilies(StageContext& ctx) {
    writeUnits(ctx);
    writeFamilies(ctx);
    writeGroupUsers(ctx);
}

}  // namespace nuvra::server::demo
