// The test fixture schema: departments, employees, projects and a log table
// in the auxiliary file; two sequences; a package with state and a function.
#include "test_installation.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/engine_error.h"

namespace nuvra::test {

namespace {

const char* const kFixture = R"(
CREATE TABLE "T.DEPT" (ID NUMBER(5) PRIMARY KEY, NOME VARCHAR2(40), CIDADE VARCHAR2(40));
CREATE TABLE "T.EMP" (ID NUMBER(5) PRIMARY KEY, NOME VARCHAR2(40) NOT NULL,
    DEPT_ID NUMBER(5) REFERENCES "T.DEPT"(ID), SALARIO NUMBER(12,2), ADMISSAO DATE,
    CODIGO VARCHAR2(10), CONSTRAINT "T.EMP_SALARIO" CHECK (SALARIO >= 0));
CREATE TABLE "T.PROJ" (ID NUMBER PRIMARY KEY, EMP_ID NUMBER, DEPT_ID NUMBER, NOME VARCHAR2(40));
CREATE TABLE "T.CONTADOR" (NOME VARCHAR2(20) PRIMARY KEY, VALOR NUMBER);
CREATE VIEW "T.V_EMP" AS SELECT E.ID AS ID, E.NOME AS NOME, D.NOME AS DEPARTAMENTO, E.ADMISSAO AS ADMISSAO
    FROM "T.EMP" E LEFT JOIN "T.DEPT" D ON D.ID = E.DEPT_ID;
INSERT INTO "T.DEPT" VALUES (10, 'Abate', 'Chapecó'), (20, 'Desossa', 'Concórdia'), (30, 'Expedição', NULL);
INSERT INTO "T.EMP" VALUES
    (1, 'Ana', 10, 3500.5, 46000, 'A1'),
    (2, 'Bruno', 10, 2800, 46010.5, '10'),
    (3, 'Carla', 20, NULL, NULL, '9'),
    (4, 'Davi', NULL, 1200, 45000, NULL),
    (5, 'Érica', 20, 4100, 46100, 'a1');
INSERT INTO "T.PROJ" VALUES (100, 1, 10, 'Linha nova'), (101, 3, NULL, 'Câmara fria'), (102, 9, 30, 'Órfão');
INSERT INTO "T.CONTADOR" VALUES ('NOTA', 0);
)";

}  // namespace

TestInstallation::TestInstallation() {
    char pattern[] = "/tmp/nuvra-test-XXXXXX";
    m_dir = mkdtemp(pattern);
    m_path = (m_dir / "test.db").string();
    engine::CreateOptions options;
    options.users = {{"scott", "tiger"}, {"nuvra", "outra"}};
    options.roles = {{"NUVRA_USER", kRolePassword}};
    options.mainSql = {kFixture};
    options.auxSql = {"CREATE TABLE \"T.LOG\" (ID NUMBER PRIMARY KEY, TEXTO VARCHAR2(200));"};
    options.sequences = {{"T.SQ_A", 1, 1}, {"T.SQ_B", 200, 10}};
    engine::Installation::create(m_path, options);

    m_routines.add(
        {"TESTE.PKG.SET_X", 1, 1, [](engine::Session& s, const std::vector<engine::Value>& a) {
             s.setPackageValue("X", a[0]);
             return engine::Value();
         }});
    m_routines.add(
        {"TESTE.PKG.GET_X", 0, 0, [](engine::Session& s, const std::vector<engine::Value>&) {
             return s.packageValue("X");
         }});
    m_routines.add({"TESTE.AMANHA", 0, 0,
                    [](engine::Session& s, const std::vector<engine::Value>&) {
                        return s.runNative("SELECT floor(ORA_SYSDATE()) + 1", {})[0][0];
                    },
                    true});
    m_routines.add({"TESTE.DOBRO", 1, 1, [](engine::Session&, const std::vector<engine::Value>& a) {
                        return a[0].isNull() ? engine::Value() : engine::Value(a[0].asDouble() * 2);
                    }});
    // Server code refusing with a message for the user.
    m_routines.add(
        {"TESTE.RECUSA", 1, 1, [](engine::Session&, const std::vector<engine::Value>& a) {
             throw engine::EngineError("ORA-20001: " + a[0].asText());
             return engine::Value();
         }});
    m_routines.add(
        {"TESTE.PKG.CONTA_EMP", 0, 0, [](engine::Session& s, const std::vector<engine::Value>&) {
             return s.runNative("SELECT COUNT(*) FROM \"T.EMP\"", {})[0][0];
         }});
}

TestInstallation::~TestInstallation() {
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

std::unique_ptr<engine::EmbeddedConnection> TestInstallation::connect(const std::string& user,
                                                                      const std::string& password,
                                                                      int lockTimeoutMs) const {
    engine::ConnectOptions options;
    options.path = m_path;
    options.user = user;
    options.password = password;
    options.routines = &m_routines;
    options.lockTimeoutMs = lockTimeoutMs;
    return std::make_unique<engine::EmbeddedConnection>(options);
}

}  // namespace nuvra::test
