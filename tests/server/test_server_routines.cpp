// The server routines on a real installation of the server schema: each test
// builds a fresh database file, inserts the rows it needs and calls the
// routines through the module's dialect, in the statements clients run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/embedded_connection.h"
#include "engine/installation.h"
#include "server_routines.h"
#include "server_schema.h"

namespace nuvra::server {
namespace {

using engine::Params;
using engine::Value;

std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

double day(int y, int m, int d, int h = 0, int mi = 0) {
    return engine::toSerial({y, m, d, h, mi, 0});
}

// A number that may come back as null: nullopt for null.
std::optional<double> number(const Value& v) {
    return v.isNull() ? std::nullopt : std::optional<double>(v.asDouble());
}

class ServerRoutines : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nuvra-routines-XXXXXX";
        m_dir = mkdtemp(pattern);
        m_path = (m_dir / "nuvra.db").string();
        engine::CreateOptions options;
        options.users = {{"ana", "senha"}, {"beto", "senha"}, {"carla", "senha"}};
        options.roles = {{"NUVRA_USER", "papel"}};
        addServerSchema(options);
        engine::Installation::create(m_path, options);
        addServerRoutines(m_routines);
        db = connect("ana");
    }

    void TearDown() override {
        db.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::unique_ptr<engine::EmbeddedConnection> connect(const std::string& user,
                                                        int lockTimeoutMs = 5000) {
        engine::ConnectOptions options;
        options.path = m_path;
        options.user = user;
        options.password = "senha";
        options.routines = &m_routines;
        options.lockTimeoutMs = lockTimeoutMs;
        return std::make_unique<engine::EmbeddedConnection>(options);
    }

    // The value of a one-row, one-column query.
    Value scalar(const std::string& sql, const Params& params = {}) {
        const auto rows = db->query(sql, params);
        EXPECT_EQ(rows.size(), 1u) << sql;
        return rows.empty() ? Value() : rows[0][0];
    }

    void run(const std::string& sql) { db->execute(sql); }

    // Companies 1 and 2 with a warehouse each (10, 20) plus a second one of
    // company 1 (11), a family, group and unit, and material 500.
    void addRegisters() {
        run("INSERT INTO NUVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Matriz')");
        run("INSERT INTO NUVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Filial')");
        run("INSERT INTO NUVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Outra')");
        run("INSERT INTO NUVRA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) "
            "VALUES (10, 'Central', 1)");
        run("INSERT INTO NUVRA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) "
            "VALUES (11, 'Manutencao', 1)");
        run("INSERT INTO NUVRA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) "
            "VALUES (20, 'Filial', 2)");
        run("INSERT INTO NUVRA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) "
            "VALUES (30, 'Terceiros', 3)");
        run("INSERT INTO NUVRA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) "
            "VALUES ('KG', 'Quilograma')");
        run("INSERT INTO NUVRA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (1, 'Embalagens')");
        run("INSERT INTO NUVRA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) "
            "VALUES (1, 1, 'Caixas')");
        run("INSERT INTO NUVRA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_FAMILIA, CODIGO_GRUPO, NOME, "
            "CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, PRECO_VISTA, CUSTO_MERCADO) "
            "VALUES (500, 1, 1, 'CAIXA DE PAPELAO', 'KG', 10, 12.5, 7.25)");
    }

    // The rights tables: ANA active with companies 1 and 2 and restrictions
    // in program 1731, BETO inactive with company 1, CARLA not registered.
    void addUsers() {
        run("INSERT INTO NUVRA.USUARIO (USUARIO, NOME, ATIVO) VALUES ('ANA', 'Ana', 1)");
        run("INSERT INTO NUVRA.USUARIO (USUARIO, NOME, ATIVO) VALUES ('BETO', 'Beto', 0)");
        run("INSERT INTO NUVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('ANA', 1)");
        run("INSERT INTO NUVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('ANA', 2)");
        run("INSERT INTO NUVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('BETO', 1)");
        run("INSERT INTO NUVRA.PERMISSAO_PROGRAMA (USUARIO, CODIGO_PROGRAMA, NO_INSERT, "
            "NO_UPDATE, NO_DELETE) VALUES ('ANA', 1731, 1, 0, NULL)");
        run("INSERT INTO NUVRA.PERMISSAO_PROGRAMA (USUARIO, CODIGO_PROGRAMA, NO_INSERT, "
            "NO_UPDATE, NO_DELETE) VALUES ('ANA', 1733, NULL, NULL, 1)");
    }

    std::unique_ptr<engine::EmbeddedConnection> db;

private:
    std::filesystem::path m_dir;
    std::string m_path;
    engine::Routines m_routines;
};

// ---------------------------------------------------------------- PKG_NUVRA

TEST_F(ServerRoutines, CurrentCompanyIsStateOfEachConnection) {
    const std::string get = "select NUVRA.PKG_NUVRA.Get_Empresa EMPRESA from dual";
    const std::string set = "BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(:empresa); END;";
    EXPECT_TRUE(scalar(get).isNull());

    // The client binds the company as a float; it comes back as a whole number.
    db->execute(set, {{"empresa", 7.0}});
    const Value company = scalar(get);
    EXPECT_EQ(company.type(), engine::ValueType::Integer);
    EXPECT_EQ(company.asInteger(), 7);

    auto other = connect("beto");
    EXPECT_TRUE(other->query(get)[0][0].isNull());
    other->execute(set, {{"empresa", "3"}});
    EXPECT_EQ(other->query(get)[0][0].asInteger(), 3);
    EXPECT_EQ(scalar(get).asInteger(), 7);

    EXPECT_NE(errorOf([&] {
                  db->execute(set, {{"empresa", "matriz"}});
              }).find("ORA-06502"),
              std::string::npos);
    EXPECT_EQ(scalar(get).asInteger(), 7);
    db->execute(set, {{"empresa", Value()}});
    EXPECT_TRUE(scalar(get).isNull());
}

TEST_F(ServerRoutines, ANewConnectionStartsInItsUsersFirstCompany) {
    addRegisters();
    addUsers();
    auto fresh = connect("ana");
    const std::string get = "select NUVRA.PKG_NUVRA.Get_Empresa EMPRESA from dual";
    EXPECT_EQ(fresh->query(get)[0][0].asInteger(), 1);
    fresh->execute("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(:empresa); END;", {{"empresa", 2.0}});
    EXPECT_EQ(fresh->query(get)[0][0].asInteger(), 2);
    // A user without companies has none until one is set.
    EXPECT_TRUE(connect("carla")->query(get)[0][0].isNull());
}

TEST_F(ServerRoutines, SessionSetUpBlockRuns) {
    // What a client runs right after connecting.
    db->execute("BEGIN NUVRA.SET_NLS_PARAMETERS; END;");
    db->execute("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(:empresa); END;", {{"empresa", 1.0}});
    EXPECT_EQ(scalar("select NUVRA.PKG_NUVRA.GET_EMPRESA from dual").asInteger(), 1);
}

TEST_F(ServerRoutines, RightsFollowUserAndProgram) {
    addRegisters();
    addUsers();
    const std::string rights =
        "SELECT NVL(nuvra.pkg_nuvra.get_NO_INSERT,0) NO_INSERT, "
        "NVL(nuvra.pkg_nuvra.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(nuvra.pkg_nuvra.get_NO_DELETE,0) NO_DELETE from DUAL";
    struct Case {
        const char* user;
        std::optional<int> program;
        std::int64_t noInsert, noUpdate, noDelete;
    };
    const Case cases[] = {
        {"ana", std::nullopt, 0, 0, 0},  // no program named: nothing to restrict
        {"ana", 1731, 1, 0, 0},          // a 0 and a null flag both allow
        {"ana", 1733, 0, 0, 1},          {"ana", 9999, 0, 0, 0},  // no row for the program
        {"beto", 1733, 1, 1, 1},                                  // inactive user may do nothing
        {"beto", std::nullopt, 1, 1, 1},                          // ... in any program
        {"carla", 1731, 0, 0, 0},                                 // unknown to the rights tables
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + (c.program ? std::to_string(*c.program) : "-"));
        auto conn = connect(c.user);
        if (c.program) {
            conn->execute("BEGIN NUVRA.PKG_NUVRA.SET_PROGRAMA(:programa); END;",
                          {{"programa", *c.program}});
        }
        const auto row = conn->query(rights).at(0);
        EXPECT_EQ(row[0].asInteger(), c.noInsert);
        EXPECT_EQ(row[1].asInteger(), c.noUpdate);
        EXPECT_EQ(row[2].asInteger(), c.noDelete);
    }
    // No restriction is null, not 0.
    run("BEGIN NUVRA.PKG_NUVRA.SET_PROGRAMA(1731); END;");
    EXPECT_TRUE(scalar("SELECT nuvra.pkg_nuvra.get_NO_UPDATE FROM DUAL").isNull());
    EXPECT_EQ(scalar("SELECT nuvra.pkg_nuvra.get_NO_INSERT FROM DUAL").asInteger(), 1);
}

// -------------------------------------------------------- PERMISSAO_EMPRESA

TEST_F(ServerRoutines, CompanyPermissionComesFromTheUsersCompanies) {
    addRegisters();
    addUsers();
    struct Case {
        const char* user;
        Value company;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"ana", 1, 1},       {"ana", 2.0, 1}, {"ana", "2", 1}, {"ana", 3, 0},
        {"ana", Value(), 0}, {"beto", 1, 0},  {"carla", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.company.asText());
        auto conn = connect(c.user);
        const auto rows = conn->query("SELECT NUVRA.PERMISSAO_EMPRESA(:empresa) FROM DUAL",
                                      {{"empresa", c.company}});
        EXPECT_EQ(rows.at(0)[0].type(), engine::ValueType::Integer);
        EXPECT_EQ(rows.at(0)[0].asInteger(), c.expected);
    }

    // The warehouse search lists the warehouses of the user's companies only.
    const auto found = db->query(
        "select Nome \"Nome\", codigo_almoxarifado \"Código\" from nuvra_mat.v_almoxarifado "
        " WHERE Nome like :wordsearch AND nuvra.permissao_empresa(codigo_empresa) = 1 "
        "order by \"Nome\"",
        {{"wordsearch", "%"}});
    std::vector<std::int64_t> codes;
    for (const auto& row : found) {
        codes.push_back(row[1].asInteger());
    }
    EXPECT_EQ(codes, (std::vector<std::int64_t>{10, 20, 11}));
}

// ------------------------------------------------------------- PKG_ERRO

TEST_F(ServerRoutines, ErrorTextsBecomeReadableMessages) {
    const std::string translate = "select nuvra.pkg_erro.mensagem_erro(:1) mensagem from dual";
    struct Case {
        const char* message;
        const char* expected;
    };
    const Case cases[] = {
        // The engine's wording.
        {"ORA-00001: unique constraint (NUVRA_MAT.MATERIAL.CODIGO_MATERIAL) violated",
         "Registro duplicado: já existe um registro com esta chave (restrição "
         "NUVRA_MAT.MATERIAL.CODIGO_MATERIAL)."},
        {"ORA-01400: cannot insert NULL into (NUVRA_MAT.MATERIAL.NOME)",
         "O campo NOME é obrigatório e não foi preenchido (tabela NUVRA_MAT.MATERIAL)."},
        {"ORA-02291: integrity constraint violated - parent key not found",
         "Registro relacionado não encontrado: um código informado não está cadastrado."},
        {"ORA-02292: integrity constraint violated - child record found",
         "O registro não pode ser excluído porque existem registros que dependem dele."},
        {"ORA-02290: check constraint (TIPO_MOVIMENTO IN ('E', 'S')) violated",
         "Valor não permitido: a regra de validação não foi atendida (regra TIPO_MOVIMENTO IN "
         "('E', 'S'))."},
        {"ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired",
         "O registro está em uso por outro usuário. Aguarde e tente novamente."},
        // A server's wording: quoted names, constraint names, a client's
        // prefix and the call stack after the error.
        {"ORA-01400: cannot insert NULL into (\"NUVRA_FIS\".\"EMPRESA\".\"RAZAO_SOCIAL\")",
         "O campo RAZAO_SOCIAL é obrigatório e não foi preenchido (tabela NUVRA_FIS.EMPRESA)."},
        {"ORA-01407: cannot update (\"NUVRA_MAT\".\"MATERIAL\".\"NOME\") to NULL",
         "O campo NOME é obrigatório e não foi preenchido (tabela NUVRA_MAT.MATERIAL)."},
        {"Erro ao gravar: ORA-02292: integrity constraint (NUVRA_MAT.FK_ESTOQUE_MATERIAL) "
         "violated - child record found\nORA-06512: at line 3",
         "O registro não pode ser excluído porque existem registros que dependem dele (restrição "
         "NUVRA_MAT.FK_ESTOQUE_MATERIAL)."},
        {"ORA-20001: Material bloqueado para compras.\nORA-06512: at \"NUVRA_MAT.TRG_X\", line 9",
         "Material bloqueado para compras."},
        {"ORA-20999: Linha 1\nLinha 2", "Linha 1\nLinha 2"},
        // Everything else passes unchanged.
        {"ORA-00942: table or view does not exist (NUVRA_MAT.XPTO)",
         "ORA-00942: table or view does not exist (NUVRA_MAT.XPTO)"},
        {"ORA-21000: fora da faixa do servidor", "ORA-21000: fora da faixa do servidor"},
        {"ORA-1: not a server code", "ORA-1: not a server code"},
        {"Falha de comunicação com o servidor", "Falha de comunicação com o servidor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(scalar(translate, {{"1", c.message}}).asText(), c.expected);
    }
    EXPECT_TRUE(scalar(translate, {{"1", Value()}}).isNull());
}

TEST_F(ServerRoutines, ErrorsOfRealStatementsAreTranslated) {
    addRegisters();
    addUsers();
    auto translated = [&](const std::string& statement) {
        const std::string error = errorOf([&] { run(statement); });
        return scalar("select nuvra.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", error}})
            .asText();
    };
    EXPECT_EQ(translated("INSERT INTO NUVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                         "VALUES (1, 'De novo')"),
              "Registro duplicado: já existe um registro com esta chave (restrição "
              "NUVRA_FIS.EMPRESA.CODIGO_EMPRESA).");
    EXPECT_EQ(translated("INSERT INTO NUVRA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (9)"),
              "O campo RAZAO_SOCIAL é obrigatório e não foi preenchido (tabela "
              "NUVRA_FIS.EMPRESA).");
    EXPECT_EQ(translated("INSERT INTO NUVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) "
                         "VALUES ('ANA', 77)"),
              "Registro relacionado não encontrado: um código informado não está cadastrado.");
    EXPECT_EQ(translated("DELETE FROM NUVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"),
              "O registro não pode ser excluído porque existem registros que dependem dele.");
    EXPECT_EQ(translated("INSERT INTO NUVRA.CONFIG_NUVRA (ID_CONFIG_NUVRA) VALUES (2)"),
              "Valor não permitido: a regra de validação não foi atendida (regra "
              "ID_CONFIG_NUVRA = 1).");

    // A row another session is writing.
    db->startTransaction();
    run("UPDATE NUVRA_FIS.EMPRESA SET NOME_FANTASIA = 'X' WHERE CODIGO_EMPRESA = 1");
    auto other = connect("beto", 50);
    const std::string busy =
        errorOf([&] { other->execute("UPDATE NUVRA_FIS.EMPRESA SET NOME_FANTASIA = 'Y'"); });
    db->rollback();
    EXPECT_EQ(scalar("select nuvra.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", busy}})
                  .asText(),
              "O registro está em uso por outro usuário. Aguarde e tente novamente.");
}

// ------------------------------------------- PKG_INCONSISTENCIA_CONTABIL

TEST_F(ServerRoutines, InconsistenciesAreRecordedThenReset) {
    addRegisters();
    const std::string add =
        "BEGIN NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(:empresa, :data, "
        ":chave, :especie, :documento, :descricao); END;";
    const std::string record =
        "BEGIN  NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
    const std::string reset =
        "BEGIN  NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
        "NUVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";
    const std::string list =
        "select i.codigo_empresa, i.data, i.chave, i.especie, i.documento, "
        "substr(i.descricao_erro, 1, 250) descricao from nuvra_fis.inconsistencia_contabilizacao i "
        "order by i.id_inconsistencia_contabilizacao";
    run("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(2); END;");

    // The failed posting reports its inconsistencies and is rolled back;
    // what it reported survives the rollback.
    const double posted = day(2024, 5, 2);
    db->startTransaction();
    db->execute(add, {{"empresa", 1},
                      {"data", engine::DateValue{posted}},
                      {"chave", "NE-1001"},
                      {"especie", "NFE"},
                      {"documento", "1001"},
                      {"descricao", "Conta contábil do fornecedor não informada"}});
    db->execute(add, {{"empresa", Value()},
                      {"data", Value()},
                      {"chave", "NE-1002"},
                      {"especie", "NFE"},
                      {"documento", "1002"},
                      {"descricao", "Centro de custo inativo"}});
    db->rollback();

    const double before = engine::nowSerial();
    run(record);
    const auto rows = db->query(list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].asInteger(), 1);
    EXPECT_DOUBLE_EQ(rows[0][1].asDouble(), posted);
    EXPECT_EQ(rows[0][2].asText(), "NE-1001");
    EXPECT_EQ(rows[0][3].asText(), "NFE");
    EXPECT_EQ(rows[0][4].asText(), "1001");
    EXPECT_EQ(rows[0][5].asText(), "Conta contábil do fornecedor não informada");
    EXPECT_EQ(rows[1][0].asInteger(), 2);  // the current company
    EXPECT_GE(rows[1][1].asDouble(), before - 1.0 / 86400);
    EXPECT_EQ(rows[1][2].asText(), "NE-1002");

    // Recorded once: a second call has nothing pending.
    run(record);
    EXPECT_EQ(db->query(list).size(), 2u);

    run(reset);
    EXPECT_TRUE(db->query(list).empty());

    // Reset drops what is still pending.
    db->execute(add, {{"empresa", 1},
                      {"data", Value()},
                      {"chave", "NE-1003"},
                      {"especie", "NFE"},
                      {"documento", "1003"},
                      {"descricao", "Histórico padrão ausente"}});
    run(reset);
    run(record);
    EXPECT_TRUE(db->query(list).empty());

    // Pending rows belong to their session.
    auto other = connect("beto");
    other->execute(add, {{"empresa", 1},
                         {"data", Value()},
                         {"chave", "NE-2000"},
                         {"especie", "NFE"},
                         {"documento", "2000"},
                         {"descricao", "Outra sessão"}});
    run(record);
    EXPECT_TRUE(db->query(list).empty());
    other->execute(record);
    EXPECT_EQ(db->query(list).size(), 1u);

    const std::string error = errorOf([&] {
        db->execute(add, {{"empresa", 1},
                          {"data", Value()},
                          {"chave", "NE-1004"},
                          {"especie", "NFE"},
                          {"documento", "1004"},
                          {"descricao", Value()}});
    });
    EXPECT_NE(error.find("ORA-20001: Informe a descrição"), std::string::npos) << error;
}

// -------------------------------------------------------------- stock

class StockFigures : public ServerRoutines {
protected:
    void SetUp() override {
        ServerRoutines::SetUp();
        addRegisters();
        for (int warehouse : {10, 11, 20}) {
            run("INSERT INTO NUVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                "CODIGO_UNIDADE_MEDIDA) VALUES (500, " +
                std::to_string(warehouse) + ", 'KG')");
        }
        // Warehouse 10: 100 kg at 2.00, then 40 kg left at 2.10.
        balance(10, day(2024, 3, 1), 100, 200);
        balance(10, day(2024, 3, 5), 40, 84);
        // Warehouse 11: 60 kg at 2.50 from the 3rd, used up on the 8th.
        balance(11, day(2024, 3, 3), 60, 150);
        balance(11, day(2024, 3, 8), 0, 0);
        // Warehouse 20 (company 2): 10 kg at 9.00.
        balance(20, day(2024, 3, 2), 10, 90);

        movement(1, 10, day(2024, 3, 1, 8), "E", 100);
        movement(2, 11, day(2024, 3, 3, 9, 30), "E", 60);
        movement(3, 10, day(2024, 3, 5, 14), "S", 60);
        movement(4, 11, day(2024, 3, 8, 16, 45), "S", 60);
        movement(5, 20, day(2024, 3, 2, 10), "E", 10);
    }

    void balance(int warehouse, double date, double quantity, double value) {
        db->execute(
            "INSERT INTO NUVRA_MAT.SALDO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
            "DATA_SALDO, "
            "QUANTIDADE_SALDO, VALOR_SALDO) VALUES (500, :alm, :data, :qtd, :valor)",
            {{"alm", warehouse},
             {"data", engine::DateValue{date}},
             {"qtd", quantity},
             {"valor", value}});
    }

    void movement(int id, int warehouse, double date, const char* kind, double quantity) {
        db->execute(
            "INSERT INTO NUVRA_MAT.CONTA_CORRENTE_ESTOQUE (SEQUENCIAL_CONTA_CORRENTE, "
            "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DATA_MOVIMENTO, TIPO_MOVIMENTO, QUANTIDADE) "
            "VALUES (:id, 500, :alm, :data, :tipo, :qtd)",
            {{"id", id},
             {"alm", warehouse},
             {"data", engine::DateValue{date}},
             {"tipo", kind},
             {"qtd", quantity}});
    }
};

TEST_F(StockFigures, CurrentStockIsTheLastBalanceOfTheDay) {
    struct Case {
        int warehouse;
        double date;
        double expected;
    };
    const Case cases[] = {
        {10, day(2024, 2, 28), 0},   // before any balance
        {10, day(2024, 3, 1), 100},  // the day's balance counts from midnight
        {10, day(2024, 3, 4, 23), 100}, {10, day(2024, 3, 5, 0, 1), 40},
        {10, day(2030, 1, 1), 40},      {11, day(2024, 3, 9), 0},  // used up
        {20, day(2024, 3, 9), 10},      {30, day(2024, 3, 9), 0},  // no stock row at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.warehouse) + " @ " + std::to_string(c.date));
        EXPECT_DOUBLE_EQ(
            scalar("SELECT nuvra_mat.estoque_atual_almoxarifado(500, :alm, :data) FROM DUAL",
                   {{"alm", c.warehouse}, {"data", engine::DateValue{c.date}}})
                .asDouble(),
            c.expected);
    }
}

TEST_F(StockFigures, AverageCostOverTheCompanysWarehouses) {
    struct Case {
        double date;
        Value company;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {day(2024, 2, 28), 1, std::nullopt},        // no balance yet
        {day(2024, 3, 1), 1, 2.0},                  // 200 / 100
        {day(2024, 3, 4), 1, (200.0 + 150) / 160},  // both warehouses of company 1
        {day(2024, 3, 6), 1, (84.0 + 150) / 100},
        {day(2024, 3, 9), 1, 84.0 / 40},  // warehouse 11 used up
        {day(2024, 3, 9), 2, 9.0},
        {day(2024, 3, 9), 3, std::nullopt},  // company without stock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.date) + " company " + c.company.asText());
        const auto cost =
            number(scalar("SELECT nuvra_mat.custo_medio(500, :data, :empresa) FROM DUAL",
                          {{"data", engine::DateValue{c.date}}, {"empresa", c.company}}));
        ASSERT_EQ(cost.has_value(), c.expected.has_value());
        if (cost) {
            EXPECT_NEAR(*cost, *c.expected, 1e-12);
        }
    }

    // Without a company argument, the session's current company.
    run("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(2); END;");
    EXPECT_DOUBLE_EQ(scalar("SELECT nuvra_mat.custo_medio(500, sysdate) FROM DUAL").asDouble(),
                     9.0);

    // Stock used up everywhere: the cost of the latest balance with stock.
    balance(10, day(2024, 3, 10), 0, 0);
    EXPECT_DOUBLE_EQ(scalar("SELECT nuvra_mat.custo_medio(500, sysdate, 1) FROM DUAL").asDouble(),
                     84.0 / 40);
}

TEST_F(StockFigures, StockPageQueryListsEveryWarehouseWithItsFigures) {
    const auto rows = db->query(
        "SELECT /*PRG# 1733*/ t.*, sum(t.quantidade_atual) over () estoque_total FROM ( SELECT "
        "s.codigo_material, a.codigo_almoxarifado, a.nome nome_almoxarifado, a.codigo_empresa, "
        "nuvra_mat.custo_medio(s.codigo_material, sysdate, a.codigo_empresa) custo_medio, "
        "nuvra_mat.estoque_atual_almoxarifado(s.codigo_material,a.codigo_almoxarifado, sysdate) "
        "quantidade_atual FROM (select distinct codigo_material, codigo_almoxarifado from "
        "NUVRA_MAT.SALDO_ESTOQUE where codigo_material = :codigo_material) s, "
        "NUVRA_MAT.ALMOXARIFADO a WHERE a.codigo_almoxarifado = s.codigo_almoxarifado ) t ORDER "
        "BY t.codigo_almoxarifado",
        {{"codigo_material", 500}});
    ASSERT_EQ(rows.size(), 3u);
    const double expectedCost[] = {84.0 / 40, 84.0 / 40, 9.0};
    const std::int64_t expectedWarehouse[] = {10, 11, 20};
    const double expectedQuantity[] = {40, 0, 10};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i][1].asInteger(), expectedWarehouse[i]);
        EXPECT_NEAR(rows[i][4].asDouble(), expectedCost[i], 1e-12);
        EXPECT_DOUBLE_EQ(rows[i][5].asDouble(), expectedQuantity[i]);
        EXPECT_DOUBLE_EQ(rows[i][6].asDouble(), 50);
    }
}

TEST_F(StockFigures, LastEntryAndExitDates) {
    struct Case {
        double date;
        std::optional<double> entry;
        std::optional<double> exit;
    };
    const Case cases[] = {
        {day(2024, 2, 29), std::nullopt, std::nullopt},
        {day(2024, 3, 1), day(2024, 3, 1, 8), std::nullopt},  // same day, later hour
        {day(2024, 3, 4), day(2024, 3, 3, 9, 30), std::nullopt},
        {day(2024, 3, 7), day(2024, 3, 3, 9, 30), day(2024, 3, 5, 14)},
        {day(2024, 12, 31), day(2024, 3, 3, 9, 30), day(2024, 3, 8, 16, 45)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const auto row =
            db->query(
                  "select nuvra_mat.data_ultima_entrada(:CODIGO_MATERIAL, :data) ultima_entrada, "
                  "nuvra_mat.data_ultima_saida(:CODIGO_MATERIAL, :data) ultima_saida from DUAL",
                  {{"CODIGO_MATERIAL", 500}, {"data", engine::DateValue{c.date}}})
                .at(0);
        EXPECT_EQ(number(row[0]), c.entry);
        EXPECT_EQ(number(row[1]), c.exit);
    }
    // As the detail window asks: exits without a date bound.
    const auto row =
        db->query(
              "select /*PRG# 1733*/ nuvra_mat.data_ultima_entrada(:CODIGO_MATERIAL, sysdate) "
              "ultima_entrada, nuvra_mat.data_ultima_saida(:CODIGO_MATERIAL) ultima_saida from "
              "DUAL",
              {{"CODIGO_MATERIAL", 500}})
            .at(0);
    EXPECT_DOUBLE_EQ(row[0].asDouble(), day(2024, 3, 3, 9, 30));
    EXPECT_DOUBLE_EQ(row[1].asDouble(), day(2024, 3, 8, 16, 45));
    EXPECT_TRUE(scalar("select nuvra_mat.data_ultima_entrada(501, sysdate) from DUAL").isNull());
}

// ------------------------------------------------------- incoming invoice

class InvoiceFigures : public ServerRoutines {
protected:
    void SetUp() override {
        ServerRoutines::SetUp();
        addRegisters();
        run("INSERT INTO NUVRA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) "
            "VALUES ('1.101', 'Compra para industrialização')");
        run("INSERT INTO NUVRA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) "
            "VALUES ('1.202', 'Devolução de venda')");
        run("INSERT INTO NUVRA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
            "DESCRICAO) VALUES (1, 'Compras')");
        run("INSERT INTO NUVRA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
            "DESCRICAO, CODIGO_NATUREZA_DEVOLUCAO) VALUES (2, 'Devoluções', '1.202')");
        invoice(100, 1, "'1.101'");  // purchase
        invoice(101, 2, "'1.101'");  // return category
        invoice(102, 2, "NULL");     // return category, no nature of its own
        invoice(103, 1, "NULL");     // neither: and no items
    }

    void invoice(int id, int category, const std::string& nature) {
        run("INSERT INTO NUVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
            "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_NATUREZA_OPERACAO) VALUES (" +
            std::to_string(id) + ", 1, " + std::to_string(category) + ", " + nature + ")");
    }

    // Item columns: VALOR_TOTAL, ICMS, BASE_ICMS, VALOR_ICMS, IPI, VALOR_IPI.
    void item(int id, int invoice, const std::string& taxes) {
        run("INSERT INTO NUVRA_MAT.ITEM_ENTRADA (SEQUENCIAL_MATERIAL, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, VALOR_TOTAL, ICMS, BASE_ICMS, VALOR_ICMS, IPI, VALOR_IPI) VALUES (" +
            std::to_string(id) + ", " + std::to_string(invoice) + ", 500, " + taxes + ")");
    }

    // [F_BASE_ICMS, F_VALOR_ICMS, F_VALOR_IPI, F_ALIQUOTA_ICMS] of an invoice.
    std::vector<std::optional<double>> taxes(int invoice) {
        const auto row =
            db->query(
                  "SELECT NUVRA_MAT.F_BASE_ICMS(:nota), NUVRA_MAT.F_VALOR_ICMS(:nota), "
                  "NUVRA_MAT.F_VALOR_IPI(:nota), NUVRA_MAT.F_ALIQUOTA_ICMS(:nota) FROM DUAL",
                  {{"nota", invoice}})
                .at(0);
        return {number(row[0]), number(row[1]), number(row[2]), number(row[3])};
    }
};

TEST_F(InvoiceFigures, NatureOfOperationAndReturnNature) {
    struct Case {
        Value invoice;
        Value nature;
        Value returnNature;
    };
    const Case cases[] = {
        {100, "1.101", "1.101"}, {101, "1.101", "1.202"}, {102, "1.202", "1.202"},
        {103, Value(), Value()}, {999, Value(), Value()}, {Value(), Value(), Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invoice.asText());
        const auto row = db->query(
                               "SELECT NUVRA_MAT.F_NATUREZA_OPERACAO(:nota), "
                               "NUVRA_MAT.NATUREZA_DEVOLUCAO(:nota) FROM DUAL",
                               {{"nota", c.invoice}})
                             .at(0);
        EXPECT_EQ(row[0], c.nature);
        EXPECT_EQ(row[1], c.returnNature);
    }
    // The print's header join: the description of the return nature.
    EXPECT_EQ(
        scalar("SELECT NAT.NOME FROM NUVRA_MAT.NOTA_ENTRADA N, NUVRA_MAT.NATUREZA_OPERACAO NAT "
               "WHERE NAT.CODIGO_NATUREZA_OPERACAO(+) = "
               "NUVRA_MAT.NATUREZA_DEVOLUCAO(N.SEQUENCIAL_NOTA_ENTRADA) "
               "AND N.SEQUENCIAL_NOTA_ENTRADA = 101")
            .asText(),
        "Devolução de venda");
}

TEST_F(InvoiceFigures, TaxesSumTheItemsStoredOrComputed) {
    // Stored figures win; missing ones come from total and rate, in cents
    // per item (1234.50 * 12% = 148.14; 333.33 * 5% = 16.6665 -> 16.67).
    item(1, 100, "1000, 12, 1000, 120, 10, 100");
    item(2, 100, "1234.5, 12, NULL, NULL, 5, NULL");
    item(3, 100, "333.33, NULL, NULL, NULL, 5, NULL");  // no ICMS
    item(4, 100, "500, 12, 250, 30, NULL, NULL");       // reduced base as stored
    EXPECT_EQ(taxes(100), (std::vector<std::optional<double>>{2484.5, 298.14, 178.4, 12}));

    // Different rates: the effective rate over the taxed items.
    item(5, 101, "1000, 12, NULL, NULL, NULL, NULL");
    item(6, 101, "1000, 7, NULL, NULL, NULL, NULL");
    EXPECT_EQ(taxes(101), (std::vector<std::optional<double>>{2000, 190, 0, 9.5}));

    // A half cent counts as the decimal typed (2.675 -> 2.68), not as the
    // binary fraction below it.
    item(7, 102, "26.75, 10, NULL, NULL, NULL, NULL");
    EXPECT_EQ(taxes(102), (std::vector<std::optional<double>>{26.75, 2.68, 0, 10}));

    EXPECT_EQ(taxes(103), (std::vector<std::optional<double>>{0, 0, 0, 0}));
    EXPECT_EQ(taxes(999), (std::vector<std::optional<double>>(4, std::nullopt)));
}

// ------------------------------------------------------------ PKG_PRODUTO

TEST_F(ServerRoutines, SalesProductSetUpFillsOnlyEmptyParameters) {
    addRegisters();
    auto addProduct = [&](int id, const std::string& extra, const std::string& values) {
        run("INSERT INTO NUVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
            "CODIGO_MATERIAL, FORMA_EXPEDICAO_PADRAO" +
            extra + ") VALUES (" + std::to_string(id) + ", '500', 'CAIXA DE PAPELAO', 500, 'P'" +
            values + ")");
    };
    addProduct(1, "", "");
    // A product the sales module already priced and set up.
    addProduct(2, ", PRECO_VENDA, FORMA_EXPEDICAO, PERMITE_TENDAL, DESCRICAO_ETIQUETA",
               ", 30, 'C', 1, 'CX PAPELAO'");
    run("INSERT INTO NUVRA_VEN.PRODUTO_PCP (ID_PRODUTO_PCP, SEQUENCIAL_PRODUTO, ID_IDIOMA, "
        "DESCRICAO) VALUES (1, 2, 3, 'CARDBOARD BOX')");

    const std::string setUp =
        "begin begin nuvra_ven.pkg_produto.setar_parametros_inciais(:p_codigo_material); end; end;";
    const std::string product =
        "SELECT PRECO_VENDA, CUSTO_PRECO_VENDA, FORMA_EXPEDICAO, PERMITE_TENDAL, "
        "CALCULA_VALIDADE_SOBRE, DESCRICAO_ETIQUETA, TARA_BALANCIM FROM NUVRA_VEN.PRODUTO "
        "ORDER BY SEQUENCIAL_PRODUTO";
    const std::string pcp =
        "SELECT SEQUENCIAL_PRODUTO, ID_IDIOMA, DESCRICAO FROM NUVRA_VEN.PRODUTO_PCP "
        "ORDER BY SEQUENCIAL_PRODUTO, ID_IDIOMA";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        db->execute(setUp, {{"p_codigo_material", "500"}});
        const auto rows = db->query(product);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], (std::vector<Value>{12.5, 7.25, "P", 0, "P", "CAIXA DE PAPELAO", 0}));
        EXPECT_EQ(rows[1], (std::vector<Value>{30, 7.25, "C", 1, "P", "CX PAPELAO", 0}));
        const auto descriptions = db->query(pcp);
        ASSERT_EQ(descriptions.size(), 2u);
        EXPECT_EQ(descriptions[0], (std::vector<Value>{1, 1, "CAIXA DE PAPELAO"}));
        EXPECT_EQ(descriptions[1], (std::vector<Value>{2, 3, "CARDBOARD BOX"}));
    }

    // A material without products has nothing to set up.
    run("INSERT INTO NUVRA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_FAMILIA, CODIGO_GRUPO, NOME, "
        "CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO) VALUES (501, 1, 1, 'FITA', 'KG', 10)");
    db->execute(setUp, {{"p_codigo_material", "501"}});
    EXPECT_EQ(db->query(pcp).size(), 2u);

    EXPECT_NE(errorOf([&] {
                  db->execute(setUp, {{"p_codigo_material", "502"}});
              }).find("ORA-20001: Material 502 não cadastrado."),
              std::string::npos);
    EXPECT_NE(errorOf([&] {
                  db->execute(setUp, {{"p_codigo_material", "5O0"}});
              }).find("ORA-06502"),
              std::string::npos);
}

}  // namespace
}  // namespace nuvra::server
