// Registers of the fiscal, sales and financial areas that materials and
// invoices point at: fiscal classifications and the EFD tables, tax
// situations, ICMS groups, product lines, label layouts, inspection
// services, return types and block reasons, states, cities and postal codes,
// operation natures, invoice categories, title kinds, and the integration
// API with its resources. Surrogate ids differ from the business codes on
// purpose, so that a statement that mixes them up finds nothing.
#include "demo/plant.h"

namespace nuvra::server::demo {

namespace {

struct CodeText {
    const char* code;
    const char* text;
};

void writeFiscal(StageContext& ctx) {
    Plant& plant = ctx.plant;
    Statement classification(ctx.db, insertSql("NUVRA_FIS.CLASSIFICACAO_FISCAL",
                                               {"ID_CLASSIFICACAO_FISCAL", "CODIGO_CLASSIFICACAO",
                                                "CODIGO_NCM", "DESCRICAO"}));
    std::int64_t id = 100;
    for (const Classification& c : classifications()) {
        classification.run(++id, c.code, ncmDigits(c.code), c.description);
        plant.classificationIds[c.code] = id;
    }

    static const CodeText kPisCofins[] = {
        {"01", "OPERAÇÃO TRIBUTÁVEL COM ALÍQUOTA BÁSICA"},
        {"06", "OPERAÇÃO TRIBUTÁVEL A ALÍQUOTA ZERO"},
        {"50", "OPERAÇÃO COM DIREITO A CRÉDITO"},
        {"70", "OPERAÇÃO DE AQUISIÇÃO SEM DIREITO A CRÉDITO"},
        {"73", "OPERAÇÃO DE AQUISIÇÃO A ALÍQUOTA ZERO"},
    };
    Statement pis(ctx.db,
                  insertSql("NUVRA_FIS.CLASSIFICACAO_PIS_COFINS",
                            {"ID_CLASSIFICACAO_PIS_COFINS", "CODIGO_PIS_COFINS", "DESCRICAO"}));
    Statement cofins(ctx.db, insertSql("NUVRA_FIS.CLASSIFICACAO_COFINS",
                                       {"ID_CLASSIFICACAO_COFINS", "CODIGO", "DESCRICAO"}));
    id = 200;
    for (const CodeText& c : kPisCofins) {
        ++id;
        pis.run(id, c.code, c.text);
        cofins.run(id + 50, c.code, c.text);
        plant.pisCofinsIds.push_back(id);
        plant.cofinsIds.push_back(id + 50);
    }

    static const CodeText kEfdTypes[] = {
        {"00", "MERCADORIA PARA REVENDA"},
        {"01", "MATÉRIA-PRIMA"},
        {"02", "EMBALAGEM"},
        {"03", "PRODUTO EM PROCESSO"},
        {"04", "PRODUTO ACABADO"},
        {"05", "SUBPRODUTO"},
        {"06", "PRODUTO INTERMEDIÁRIO"},
        {"07", "MATERIAL DE USO E CONSUMO"},
        {"08", "ATIVO IMOBILIZADO"},
        {"09", "SERVIÇOS"},
        {"10", "OUTROS INSUMOS"},
        {"99", "OUTRAS"},
    };
    Statement efd(ctx.db, insertSql("NUVRA_FIS.TIPO_ITEM_EFD",
                                    {"ID_TIPO_ITEM_EFD", "CODIGO_TIPO_EFD", "DESCRICAO"}));
    id = 300;
    for (const CodeText& c : kEfdTypes) {
        efd.run(++id, c.code, c.text);
        plant.efdTypeIds[c.code] = id;
    }

    static const CodeText kGenres[] = {
        {"00", "SERVIÇO"},
        {"01", "ANIMAIS VIVOS"},
        {"15", "GORDURAS E ÓLEOS ANIMAIS OU VEGETAIS"},
        {"25", "SAL; ENXOFRE; TERRAS E PEDRAS; GESSO, CAL E CIMENTO"},
        {"27", "COMBUSTÍVEIS MINERAIS, ÓLEOS MINERAIS E PRODUTOS DA SUA DESTILAÇÃO"},
        {"34", "SABÕES, AGENTES ORGÂNICOS DE SUPERFÍCIE, PREPARAÇÕES PARA LAVAGEM"},
        {"40", "BORRACHA E SUAS OBRAS"},
        {"48", "PAPEL E CARTÃO; OBRAS DE PASTA DE CELULOSE, DE PAPEL OU DE CARTÃO"},
        {"82", "FERRAMENTAS, ARTEFATOS DE CUTELARIA E TALHERES"},
        {"84", "REATORES NUCLEARES, CALDEIRAS, MÁQUINAS, APARELHOS E INSTRUMENTOS MECÂNICOS"},
        {"85", "MÁQUINAS, APARELHOS E MATERIAIS ELÉTRICOS, E SUAS PARTES"},
    };
    Statement genre(ctx.db,
                    insertSql("NUVRA_FIS.GENERO_ITEM", {"ID_GENERO_ITEM", "CODIGO", "DESCRICAO"}));
    id = 400;
    for (const CodeText& c : kGenres) {
        genre.run(++id, c.code, c.text);
        plant.genreIds[c.code] = id;
    }

    static const CodeText kNfeClasses[] = {
        {"01", "MERCADORIA"},
        {"02", "SERVIÇO"},
        {"03", "ATIVO IMOBILIZADO"},
        {"04", "USO E CONSUMO"},
    };
    Statement nfe(ctx.db, insertSql("NUVRA_FIS.CLASSIFICACAO_ITEM_NFE",
                                    {"ID_CLASSIFICACAO_ITEM_NFE", "CODIGO", "DESCRICAO"}));
    id = 500;
    for (const CodeText& c : kNfeClasses) {
        nfe.run(++id, c.code, c.text);
        plant.nfeClassIds.push_back(id);
    }

    static const CodeText kTaxSituations[] = {
        {"000", "TRIBUTADA INTEGRALMENTE"},
        {"020", "COM REDUÇÃO DE BASE DE CÁLCULO"},
        {"040", "ISENTA"},
        {"041", "NÃO TRIBUTADA"},
        {"051", "DIFERIMENTO"},
        {"060", "ICMS COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA"},
        {"090", "OUTRAS"},
    };
    Statement situation(ctx.db, insertSql("NUVRA_FIS.SITUACAO_TRIBUTARIA",
                                          {"CODIGO_SITUACAO_TRIBUTARIA", "DESCRICAO"}));
    for (const CodeText& c : kTaxSituations) {
        situation.run(c.code, c.text);
    }
}

void writeSalesRegisters(StageContext& ctx) {
    Plant& plant = ctx.plant;
    static const char* const kIcmsGroups[] = {
        "TRIBUTADO INTEGRALMENTE", "TRIBUTADO COM REDUÇÃO DE BASE", "ISENTO OU NÃO TRIBUTADO",
        "SUBSTITUIÇÃO TRIBUTÁRIA", "DIFERIDO - PRODUTOR RURAL"};
    Statement icms(ctx.db, insertSql("NUVRA_VEN.GRUPO_ICMS",
                                     {"SEQUENCIAL_GRUPO_ICMS", "CODIGO_GRUPO_ICMS", "DESCRICAO"}));
    int code = 0;
    for (const char* text : kIcmsGroups) {
        ++code;
        icms.run(100 + code, code, text);
        plant.icmsGroupIds[code] = 100 + code;
    }

    static const char* const kLines[] = {"SUBPRODUTOS", "RESÍDUOS RECICLÁVEIS",
                                         "REVENDA DE EMBALAGENS"};
    Statement line(ctx.db,
                   insertSql("NUVRA_VEN.LINHA", {"SEQUENCIAL_LINHA", "CODIGO_LINHA", "DESCRICAO"}));
    code = 0;
    for (const char* text : kLines) {
        ++code;
        line.run(200 + code, code, text);
        plant.lineIds[code] = 200 + code;
    }

    // One inactive layout, which the material save refuses.
    Statement layout(ctx.db, insertSql("NUVRA_VEN.LAYOUT_EXP",
                                       {"ID_LAYOUT_EXP", "DESCRICAO", "CODIGO_EMPRESA", "ATIVO"}));
    layout.run(1, "ETIQUETA PADRÃO 100X50 MM", 1, 1);
    layout.run(2, "ETIQUETA CAIXA MASTER 100X150 MM", 1, 1);
    layout.run(3, "ETIQUETA FILIAL SERRA 100X50 MM", 2, 1);
    layout.run(4, "ETIQUETA ANTIGA 60X40 MM (DESATIVADA)", 1, 0);
    plant.labelLayout = 1;

    Statement inspection(ctx.db,
                         insertSql("NUVRA_PEC.INSPECAO_FEDERAL",
                                   {"ID_INSPECAO_FEDERAL", "CODIGO_INSPECAO", "DESCRICAO"}));
    inspection.run(1, "SIF 3021", "SERVIÇO DE INSPEÇÃO FEDERAL - UNIDADE RIO CLARO");
    inspection.run(2, "SIE 0457", "SERVIÇO DE INSPEÇÃO ESTADUAL - FILIAL SERRA");
    inspection.run(3, "SIM 0112", "SERVIÇO DE INSPEÇÃO MUNICIPAL");
    plant.inspection = 1;
}

void writeMaterialRegisters(StageContext& ctx) {
    Plant& plant = ctx.plant;
    static const char* const kReturnTypes[] = {"DEVOLUÇÃO AO ALMOXARIFADO", "DEVOLUÇÃO POR DEFEITO",
                                               "DEVOLUÇÃO DE EPI USADO", "TROCA EM GARANTIA"};
    Statement returnType(
        ctx.db, insertSql("NUVRA_MAT.TIPO_DEVOLUCAO", {"ID_TIPO_DEVOLUCAO", "CODIGO_EMPRESA",
                                                       "CODIGO_TIPO_DEVOLUCAO", "DESCRICAO"}));
    for (int company = 1; company <= 3; ++company) {
        int code = 0;
        for (const char* text : kReturnTypes) {
            ++code;
            // Company 3 keeps only the first two.
            if (company == 3 && code > 2) {
                break;
            }
            const std::int64_t id = company * 10 + code;
            returnType.run(id, company, code, text);
            if (company == 1) {
                plant.returnTypeIds[code] = id;
            }
        }
    }

    struct Reason {
        const char* text;
        const char* type;
        int active;
    };
    static const Reason kReasons[] = {
        {"MATERIAL OBSOLETO", "B", 1},
        {"FORNECEDOR DESCONTINUOU O ITEM", "B", 1},
        {"CADASTRO DUPLICADO", "B", 1},
        {"AGUARDANDO HOMOLOGAÇÃO DA QUALIDADE", "B", 1},
        {"BLOQUEIO POR AUDITORIA (MOTIVO ANTIGO)", "B", 0},
        {"LIBERADO PELA QUALIDADE", "D", 1},
        {"CADASTRO REVISADO", "D", 1},
    };
    Statement reason(ctx.db,
                     insertSql("NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL",
                               {"ID_MOTIVO_BLOQUEIO_MATERIAL", "DESCRICAO", "TIPO", "ATIVO"}));
    std::int64_t id = 0;
    for (const Reason& r : kReasons) {
        reason.run(++id, r.text, r.type, r.active);
        if (r.active) {
            (r.type[0] == 'B' ? plant.blockReasons : plant.unblockReasons).push_back(id);
        }
    }
}

void writeGeography(StageContext& ctx) {
    struct State {
        const char* uf;
        const char* name;
        double icms;
    };
    static const State kStates[] = {
        {"AC", "ACRE", 19},
        {"AL", "ALAGOAS", 19},
        {"AP", "AMAPÁ", 18},
        {"AM", "AMAZONAS", 20},
        {"BA", "BAHIA", 20.5},
        {"CE", "CEARÁ", 20},
        {"DF", "DISTRITO FEDERAL", 20},
        {"ES", "ESPÍRITO SANTO", 17},
        {"GO", "GOIÁS", 19},
        {"MA", "MARANHÃO", 22},
        {"MT", "MATO GROSSO", 17},
        {"MS", "MATO GROSSO DO SUL", 17},
        {"MG", "MINAS GERAIS", 18},
        {"PA", "PARÁ", 19},
        {"PB", "PARAÍBA", 20},
        {"PR", "PARANÁ", 19.5},
        {"PE", "PERNAMBUCO", 20.5},
        {"PI", "PIAUÍ", 21},
        {"RJ", "RIO DE JANEIRO", 22},
        {"RN", "RIO GRANDE DO NORTE", 18},
        {"RS", "RIO GRANDE DO SUL", 17},
        {"RO", "RONDÔNIA", 19.5},
        {"RR", "RORAIMA", 20},
        {"SC", "SANTA CATARINA", 17},
        {"SP", "SÃO PAULO", 18},
        {"SE", "SERGIPE", 19},
        {"TO", "TOCANTINS", 20},
    };
    Statement state(ctx.db, insertSql("NUVRA_MAT.ESTADO", {"UF", "NOME", "ALIQUOTA_ICMS"}));
    for (const State& s : kStates) {
        state.run(s.uf, s.name, s.icms);
    }

    struct City {
        const char* name;
        const char* uf;
        int ibge;
        const char* cepPrefix;
    };
    static const City kCities[] = {
        {"CHAPECÓ", "SC", 4204202, "89801"},     {"CONCÓRDIA", "SC", 4204301, "89700"},
        {"TOLEDO", "PR", 4127700, "85900"},      {"RIO VERDE", "GO", 5218805, "75901"},
        {"PASSO FUNDO", "RS", 4314100, "99010"}, {"UBERLÂNDIA", "MG", 3170206, "38400"},
        {"BARRETOS", "SP", 3505500, "14780"},    {"DOURADOS", "MS", 5003702, "79800"},
        {"ARAGUAÍNA", "TO", 1702109, "77803"},   {"CACOAL", "RO", 1100049, "76960"},
    };
    Statement city(ctx.db,
                   insertSql("NUVRA_FIN.CIDADE", {"ID_CIDADE", "DESCRICAO", "UF", "CODIGO_IBGE"}));
    Statement cep(ctx.db,
                  insertSql("NUVRA_FIN.CEP", {"CEP", "CODIGO_CIDADE", "LOGRADOURO", "BAIRRO"}));
    static const char* const kStreets[] = {"RODOVIA SC-283, KM 12", "LINHA SÃO ROQUE",
                                           "ESTRADA GERAL DO INTERIOR"};
    static const char* const kDistricts[] = {"ZONA RURAL", "INTERIOR", "DISTRITO INDUSTRIAL"};
    std::int64_t id = 0;
    for (const City& c : kCities) {
        city.run(++id, c.name, c.uf, c.ibge);
        for (int i = 0; i < 3; ++i) {
            const std::string code = std::string(c.cepPrefix) + "9" + std::to_string(10 + i * 20);
            cep.run(code, id, kStreets[i], kDistricts[i]);
            ctx.plant.cepCodes.push_back(code);
        }
    }
}

void writeInvoiceRegisters(StageContext& ctx) {
    static const CodeText kNatures[] = {
        {"1.101", "COMPRA PARA INDUSTRIALIZAÇÃO"},
        {"1.102", "COMPRA PARA COMERCIALIZAÇÃO"},
        {"1.202", "DEVOLUÇÃO DE VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS"},
        {"1.556", "COMPRA DE MATERIAL PARA USO OU CONSUMO"},
        {"1.933", "AQUISIÇÃO DE SERVIÇO TRIBUTADO PELO ISSQN"},
        {"2.101", "COMPRA PARA INDUSTRIALIZAÇÃO (FORA DO ESTADO)"},
        {"2.556", "COMPRA DE MATERIAL PARA USO OU CONSUMO (FORA DO ESTADO)"},
        {"5.202", "DEVOLUÇÃO DE COMPRA PARA INDUSTRIALIZAÇÃO"},
        {"5.556", "DEVOLUÇÃO DE COMPRA DE MATERIAL DE USO OU CONSUMO"},
    };
    Statement nature(
        ctx.db, insertSql("NUVRA_MAT.NATUREZA_OPERACAO", {"CODIGO_NATUREZA_OPERACAO", "NOME"}));
    for (const CodeText& n : kNatures) {
        nature.run(n.code, n.text);
    }

    struct Category {
        int id;
        const char* text;
        int freight;
        const char* returnNature;
    };
    static const Category kCategories[] = {
        {1, "COMPRA DE BOVINOS PARA ABATE", 0, "5.202"},
        {2, "COMPRA DE MATERIAIS DE USO E CONSUMO", 0, "5.556"},
        {3, "COMPRA DE INSUMOS E EMBALAGENS", 0, "5.202"},
        {4, "CONHECIMENTO DE TRANSPORTE (FRETE)", 1, nullptr},
        {5, "DEVOLUÇÃO DE VENDA", 0, nullptr},
        {6, "SERVIÇOS TOMADOS", 0, nullptr},
    };
    Statement category(ctx.db, insertSql("NUVRA_MAT.CATEGORIA_NOTA_ENTRADA",
                                         {"SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO", "FRETE",
                                          "CODIGO_NATUREZA_DEVOLUCAO"}));
    for (const Category& c : kCategories) {
        category.run(c.id, c.text, c.freight,
                     c.returnNature ? std::optional<std::string>(c.returnNature) : std::nullopt);
    }

    static const CodeText kTitleKinds[] = {
        {"TIT", "TÍTULO A PAGAR"},
        {"DUP", "DUPLICATA"},
        {"ADT", "ADIANTAMENTO A FORNECEDOR"},
        {"FUN", "RETENÇÃO FUNRURAL"},
    };
    Statement kind(ctx.db, insertSql("NUVRA_FIN.ESPECIE_TITULO",
                                     {"SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "DESCRICAO"}));
    std::int64_t id = 0;
    for (const CodeText& k : kTitleKinds) {
        kind.run(++id, k.code, k.text);
    }
}

void writeIntegration(StageContext& ctx) {
    // Registered but without a URL: publication stays off until someone
    // points the API at a server.
    Statement api(ctx.db, insertSql("NUVRA_MAT.INTEGRACAO_API",
                                    {"ID_INTEGRACAO_API", "NOME", "URL", "USUARIO", "SENHA"}));
    api.run(1, "TalvenorWebhooks", kNull, "integracao", kNull);
    // The resources live in the auxiliary file, attached as AUX for the fill;
    // the unqualified name finds them there since the main file has no such
    // table.
    Statement resource(ctx.db,
                       insertSql("NUVRA_MAT.INTEGRACAO_RECURSO",
                                 {"ID_INTEGRACAO_RECURSO", "ID_INTEGRACAO_API", "NOME_RECURSO",
                                  "STORED_PROCEDURE", "FREQUENCIA", "RESOLVE_AUTOMATICO"}));
    resource.run(1, 1, "Produtos", "produtos", 60, 1);
    resource.run(2, 1, "Familia", "familia", 60, 1);
}

}  // namespace

void writeFiscalRegisters(StageContext& ctx) {
    writeFiscal(ctx);
    writeSalesRegisters(ctx);
    writeMaterialRegisters(ctx);
    writeGeography(ctx);
    writeInvoiceRegisters(ctx);
    writeIntegration(ctx);
}

}  // namespace nuvra::server::demo
