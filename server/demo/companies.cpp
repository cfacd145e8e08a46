// Companies, the suite's users with the companies they may work for and
// their restrictions per program, the installation's configuration row and
// the sales and livestock parameters the invoice prints read per company.
// Company 3 exists for the layout that prints its invoices apart; companies 4
// and 5 are the branches whose invoices go on forms of their own.
#include <algorithm>

#include "demo/documents.h"
#include "demo/plant.h"

namespace nuvra::server::demo {

namespace {

struct Company {
    int code;
    const char* name;
    const char* tradeName;
};

constexpr Company kCompanies[] = {
    {1, "FRIGORÍFICO VALE DO RIO CLARO LTDA", "FRIGORÍFICO RIO CLARO"},
    {2, "FRIGORÍFICO VALE DO RIO CLARO LTDA - FILIAL SERRA", "RIO CLARO SERRA"},
    {3, "COOPERATIVA AGROINDUSTRIAL TRÊS PINHEIROS", "COOPERTRÊS"},
    {4, "FRIGORÍFICO VALE DO RIO CLARO LTDA - FILIAL QUEDRIL", "RIO CLARO QUEDRIL"},
    {5, "FRIGORÍFICO VALE DO RIO CLARO LTDA - FILIAL OSTRENI", "RIO CLARO OSTRENI"},
};

// Program numbers the module's statements carry: materials list, material
// detail, family register.
constexpr int kMaterialsList = 1731;
constexpr int kMaterialDetail = 1733;
constexpr int kFamilyRegister = 1688;

struct Restriction {
    int program;
    int noInsert;
    int noUpdate;
    int noDelete;
};

struct DemoUser {
    const char* name;
    const char* fullName;
    bool active;
    std::vector<int> companies;
    std::vector<Restriction> restrictions;
};

const std::vector<DemoUser>& demoUsers() {
    static const std::vector<DemoUser> users = {
        {"COMPRADOR",
         "MARCOS ANTÔNIO FERREIRA - COMPRAS",
         true,
         {1, 2},
         {{kFamilyRegister, 0, 0, 1}}},
        {"ALMOXARIFE",
         "JULIANA PEREIRA SOUZA - ALMOXARIFADO",
         true,
         {1},
         {{kMaterialsList, 0, 0, 1}, {kFamilyRegister, 1, 1, 1}}},
        {"FISCAL",
         "ROBERTO CARLOS LIMA - FISCAL",
         true,
         {1, 2, 3},
         {{kMaterialsList, 1, 0, 1}, {kMaterialDetail, 1, 0, 1}}},
        {"CONSULTA",
         "CONSULTA GERAL",
         true,
         {1},
         {{kMaterialsList, 1, 1, 1}, {kMaterialDetail, 1, 1, 1}, {kFamilyRegister, 1, 1, 1}}},
        // Left the plant: still named on old rows, may no longer log in.
        {"ANTIGO", "CLÁUDIO MENDES - DESLIGADO", false, {1}, {}},
    };
    return users;
}

}  // namespace

void writeCompaniesAndUsers(StageContext& ctx) {
    Random random(ctx.options.seed, "companies");
    Plant& plant = ctx.plant;

    Statement company(ctx.db, insertSql("NUVRA_FIS.EMPRESA", {"CODIGO_EMPRESA", "RAZAO_SOCIAL",
                                                              "NOME_FANTASIA", "CNPJ"}));
    for (const Company& c : kCompanies) {
        company.run(c.code, c.name, c.tradeName, makeCnpj(random));
    }

    Statement user(ctx.db, insertSql("NUVRA.USUARIO", {"USUARIO", "NOME", "ATIVO"}));
    Statement access(ctx.db, insertSql("NUVRA.USUARIO_EMPRESA", {"USUARIO", "CODIGO_EMPRESA"}));
    Statement right(
        ctx.db, insertSql("NUVRA.PERMISSAO_PROGRAMA",
                          {"USUARIO", "CODIGO_PROGRAMA", "NO_INSERT", "NO_UPDATE", "NO_DELETE"}));

    // The owner works for every company without restriction; its one rights
    // row leaves the flags null, which the module reads as 0.
    user.run(plant.owner, "ADMINISTRADOR DO SISTEMA", 1);
    for (const Company& c : kCompanies) {
        access.run(plant.owner, c.code);
    }
    right.run(plant.owner, kMaterialsList, kNull, kNull, kNull);
    plant.users.push_back(plant.owner);

    for (const DemoUser& u : demoUsers()) {
        if (u.name == plant.owner) {
            continue;
        }
        user.run(u.name, u.fullName, u.active ? 1 : 0);
        for (int c : u.companies) {
            access.run(u.name, c);
        }
        for (const Restriction& r : u.restrictions) {
            right.run(u.name, r.program, r.noInsert, r.noUpdate, r.noDelete);
        }
        plant.users.emplace_back(u.name);
    }

    // Registers on, code ranges off but set wide enough for the sequence's
    // numbers, NCM required unless the EFD type exempts it.
    Statement config(
        ctx.db,
        insertSql("NUVRA.CONFIG_NUVRA",
                  {"ID_CONFIG_NUVRA", "ATIVA_CAD_PRODUTO_SUPRIMENTO", "FAIXA_NUMERICA_ATIVAR",
                   "FAIXA_NUMERICA_SUPRIMENTO_INI", "FAIXA_NUMERICA_SUPRIMENTO_FIM",
                   "FAIXA_NUMERICA_SERVICO_INI", "FAIXA_NUMERICA_SERVICO_FIM", "OBRIGATORIO_NCM"}));
    config.run(1, 1, 0, 1, 9999999999LL, 1, 9999999999LL, "O");

    Statement sales(ctx.db,
                    insertSql("NUVRA_VEN.PARAMETROS",
                              {"CODIGO_EMPRESA", "IMPRIME_TIPO_NOTA", "CONTROLA_NUMERACAO_NOTA",
                               "ESPECIE_NOTA_ENTRADA", "SERIE_NOTA_ENTRADA"}));
    sales.run(1, 2, 0, "NF", "1");
    sales.run(2, 3, 1, "NF", "2");
    sales.run(3, 1, 0, "NF", "1");
    sales.run(4, 2, 0, "NF", "1");
    sales.run(5, 2, 0, "NF", "1");

    Statement livestock(ctx.db,
                        insertSql("NUVRA_PEC.PARAMETROS",
                                  {"CODIGO_EMPRESA", "DESCRICAO_FUNRURAL", "PERCENTUAL_FUNRURAL"}));
    livestock.run(1, "Funrural", 1.5);
    livestock.run(2, "Funrural", 1.5);
    livestock.run(3, "Senar", 0.2);
    livestock.run(4, "Funrural", 1.5);
    livestock.run(5, "Funrural", 1.5);
}

std::vector<std::string> activeDemoUserNames() {
    std::vector<std::string> names;
    for (const DemoUser& u : demoUsers()) {
        if (u.active) {
            names.emplace_back(u.name);
        }
    }
    return names;
}

}  // namespace nuvra::server::demo
