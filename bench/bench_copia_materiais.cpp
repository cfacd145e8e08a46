// What a copy of a material costs: a material with its sales product and 50
// rows in each child table (as many stock rows and conversions as the plant
// has warehouses and units, which their keys allow) copied through the copy's
// unit of work (copia_materiais.h: the statements through the data layer,
// the product key from its sequence, one transaction), against the same
// statements run by hand on the engine connection in one transaction. Both
// run in the same process on one demo installation; the counter "ratio" is
// module / by hand.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "data/database.h"
#include "demo_data.h"
#include "engine/embedded_connection.h"
#include "engine/installation.h"
#include "engine/params.h"
#include "materials/copia_materiais.h"
#include "materials/copiar_materiais_statements.h"
#include "server_routines.h"
#include "server_schema.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using nuvra::engine::Params;

constexpr const char* kUser = "NUVRA";
constexpr const char* kPassword = "bench";
constexpr int kFilhos = 50;

std::string texto(const std::vector<std::string>& linhas) {
    std::string t;
    for (const std::string& l : linhas) {
        t += l + "\n";
    }
    return t;
}

class Planta {
public:
    Planta() {
        char pattern[] = "/tmp/nuvra-bench-copy-XXXXXX";
        m_dir = mkdtemp(pattern);
        const std::string path = (m_dir / "plant.db").string();
        nuvra::server::DemoOptions demo;
        demo.materials = 500;
        demo.owner = kUser;
        nuvra::engine::CreateOptions options;
        options.users.push_back({kUser, kPassword});
        options.roles.push_back({"NUVRA_USER", "BENCHROLEPASSWORD000000000001"});
        nuvra::server::addServerSchema(options);
        nuvra::server::reserveDemoKeys(options, demo);
        nuvra::engine::Installation::create(path, options);
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        nuvra::server::fillDemoData(db, demo);
        sqlite3_close(db);
        nuvra::server::addServerRoutines(m_routines);
        nuvra::engine::ConnectOptions connect;
        connect.path = path;
        connect.user = kUser;
        connect.password = kPassword;
        connect.routines = &m_routines;
        m_connection = std::make_unique<nuvra::engine::EmbeddedConnection>(connect);
        preparaOrigem();
    }
    ~Planta() {
        m_connection.reset();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }
    nuvra::engine::EmbeddedConnection& c() { return *m_connection; }
    std::int64_t material = 0;
    std::int64_t produto = 0;

private:
    void executa(const std::string& sql, const Params& p) { m_connection->execute(sql, p); }

    void preparaOrigem() {
        auto& c = *m_connection;
        const auto linha = c.query(
            "SELECT MIN(P.CODIGO_MATERIAL) FROM NUVRA_VEN.PRODUTO P, NUVRA_MAT.MATERIAL M WHERE "
            "M.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND M.TIPO_MATERIAL = 'M'")[0];
        material = linha[0].asInteger();
        produto = c.query(
                       "SELECT MIN(SEQUENCIAL_PRODUTO) FROM NUVRA_VEN.PRODUTO WHERE "
                       "CODIGO_MATERIAL = :m",
                       Params{{"m", material}})[0][0]
                      .asInteger();
        const std::int64_t outro =
            c.query(
                 "SELECT MIN(SEQUENCIAL_PRODUTO) FROM NUVRA_VEN.PRODUTO WHERE "
                 "SEQUENCIAL_PRODUTO <> :p",
                 Params{{"p", produto}})[0][0]
                .asInteger();
        c.startTransaction();
        // Replace whatever the demo gave the origin by exactly 50 rows per child table.
        for (const char* t : {"NUVRA_VEN.COMPOSICAO", "NUVRA_VEN.COMPOSICAO_RASTREABILIDADE",
                              "NUVRA_VEN.GRUPO_PRODUTO", "NUVRA_VEN.PRODUTO_PCP",
                              "NUVRA_VEN.COMPOSICAO_CERTIFICADO", "NUVRA_VEN.TABELA_NUTRICIONAL",
                              "NUVRA_VEN.PRODUTO_SIMILAR_PALLET", "NUVRA_VEN.COTA_VENDA_PRODUTO"}) {
            executa(std::string("DELETE FROM ") + t + " WHERE SEQUENCIAL_PRODUTO = :p",
                    Params{{"p", produto}});
        }
        for (const char* t : {"NUVRA_MAT.UNIDADE_EQUIVALENTE", "NUVRA_MAT.OBSERVACAO_MATERIAL"}) {
            executa(std::string("DELETE FROM ") + t + " WHERE CODIGO_MATERIAL = :m",
                    Params{{"m", material}});
        }
        for (int i = 1; i <= kFilhos; ++i) {
            const Params n{{"p", produto}, {"f", outro}, {"i", 800000 + i}, {"m", material}};
            executa(
                "INSERT INTO NUVRA_VEN.COMPOSICAO (SEQUENCIAL_COMPOSICAO, SEQUENCIAL_PRODUTO, "
                "SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (:i, :p, :f, 1.5)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.COMPOSICAO_RASTREABILIDADE "
                "(ID_COMPOSICAO_RASTREABILIDADE, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) "
                "VALUES (:i, :p, :f)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.GRUPO_PRODUTO (ID_GRUPO_PRODUTO, SEQUENCIAL_PRODUTO, "
                "PRODUTO_SUBSTITUIDO) VALUES (:i, :p, :f)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.PRODUTO_PCP (ID_PRODUTO_PCP, SEQUENCIAL_PRODUTO, "
                "ID_IDIOMA, DESCRICAO) VALUES (:i, :p, 1, 'DESCRICAO PCP')",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.COMPOSICAO_CERTIFICADO (ID_COMPOSICAO_CERTIFICADO, "
                "SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PERCENTUAL) VALUES (:i, :p, "
                "'CERTIFICADO', 1, 2)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.TABELA_NUTRICIONAL (ID_TABELA_NUTRICIONAL, "
                "SEQUENCIAL_PRODUTO, CODIGO, DESCRICAO, QUANTIDADE) VALUES (:i, :p, 1, "
                "'PROTEINA', '10 g')",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.PRODUTO_SIMILAR_PALLET (ID_PRODUTO_SIMILAR_PALLET, "
                "SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) VALUES (:i, :p, :f)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.COTA_VENDA_PRODUTO (ID_COTA_VENDA_PRODUTO, "
                "SEQUENCIAL_PRODUTO, ID_COTA_VENDA) VALUES (:i, :p, 7)",
                n);
            executa(
                "INSERT INTO NUVRA_MAT.UNIDADE_EQUIVALENTE (ID_UNIDADE_EQUIVALENTE, "
                "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, FATOR_CONVERSAO) SELECT :i, :m, "
                "MIN(CODIGO_UNIDADE_MEDIDA), 12 FROM NUVRA_MAT.UNIDADE_MEDIDA",
                n);
            executa(
                "INSERT INTO NUVRA_MAT.OBSERVACAO_MATERIAL (ID_OBSERVACAO_MATERIAL, "
                "CODIGO_MATERIAL, DATA, USUARIO, OBSERVACAO) VALUES (:i, :m, SYSDATE, "
                "'BENCH', 'OBSERVACAO')",
                n);
        }
        const Params m{{"m", material}};
        executa(
            "INSERT INTO NUVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) SELECT :m, "
            "A.CODIGO_ALMOXARIFADO FROM NUVRA_MAT.ALMOXARIFADO A WHERE NOT EXISTS (SELECT 1 "
            "FROM NUVRA_MAT.ESTOQUE E WHERE E.CODIGO_MATERIAL = :m AND E.CODIGO_ALMOXARIFADO "
            "= A.CODIGO_ALMOXARIFADO)",
            m);
        executa(
            "INSERT INTO NUVRA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, "
            "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT) SELECT :m, "
            "U.CODIGO_UNIDADE_MEDIDA, 2, 0 FROM NUVRA_MAT.UNIDADE_MEDIDA U WHERE NOT EXISTS "
            "(SELECT 1 FROM NUVRA_MAT.CONVERSAO_UNIDADE C WHERE C.CODIGO_MATERIAL = :m AND "
            "C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA)",
            m);
        c.commit();
    }

    fs::path m_dir;
    nuvra::engine::Routines m_routines;
    std::unique_ptr<nuvra::engine::EmbeddedConnection> m_connection;
};

void BM_CopiaMaterialComProduto(benchmark::State& state) {
    Planta planta;
    auto& c = planta.c();
    nuvra::data::Database database("Data_Base");
    database.SetHandle(&c);
    std::vector<std::string> material;
    for (const auto& t : nuvra::materials::copiaMaterial()) {
        material.push_back(texto(t.sql));
    }
    std::vector<std::string> produto;
    for (const auto& t : nuvra::materials::copiaProduto()) {
        produto.push_back(texto(t.sql));
    }
    std::int64_t proximo = 5'000'000;
    double moduloSeconds = 0;
    double manualSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        nuvra::materials::PedidoCopia pedido;
        pedido.materialOrigem = planta.material;
        pedido.produtoOrigem = planta.produto;
        pedido.novoCodigo = ++proximo;
        try {
            nuvra::materials::copiaMaterial(pedido, nullptr);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        const auto t1 = Clock::now();
        const std::int64_t novo = ++proximo;
        c.startTransaction();
        for (const std::string& sql : material) {
            c.execute(sql, Params{{"NOVO_CODIGO", novo}, {"CODIGO_ORIGEM", planta.material}});
        }
        const std::int64_t seq =
            c.query("SELECT NUVRA_VEN.SQ_PRODUTO.NEXTVAL FROM DUAL")[0][0].asInteger();
        for (std::size_t i = 0; i < produto.size(); ++i) {
            Params p{{"NOVO_SEQUENCIAL_PRODUTO", seq},
                     {"SEQUENCIAL_PRODUTO_ORIGEM", planta.produto}};
            if (i == 0) {
                p = Params{{"NOVO_SEQUENCIAL_PRODUTO", seq},
                           {"NOVO_CODIGO", novo},
                           {"SEQUENCIAL_PRODUTO_ORIGEM", planta.produto}};
            }
            c.execute(produto[i], p);
        }
        c.commit();
        const auto t2 = Clock::now();
        moduloSeconds += std::chrono::duration<double>(t1 - t0).count();
        manualSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const auto copias = c.query(
        "SELECT COUNT(*) FROM NUVRA_VEN.TABELA_NUTRICIONAL T, NUVRA_VEN.PRODUTO P WHERE "
        "P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO AND P.CODIGO_MATERIAL > 5000000")[0][0];
    if (copias.asInteger() != static_cast<std::int64_t>(state.iterations()) * 2 * kFilhos) {
        state.SkipWithError("the two copies did not write the same rows");
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["module_ms"] = moduloSeconds * 1000 / n;
    state.counters["by_hand_ms"] = manualSeconds * 1000 / n;
    state.counters["ratio"] = moduloSeconds / manualSeconds;
}
BENCHMARK(BM_CopiaMaterialComProduto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
