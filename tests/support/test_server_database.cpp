// The fixture schema of test_installation.cpp, written for PostgreSQL: the
// same rows (dates as the embedded fixture's day serials give them), keys,
// the named check constraint and the view; routines as PL/pgSQL functions
// named as the server names packaged ones ("TESTE"."PKG.SET_X").
#include "test_server_database.h"

#include "engine/server_support.h"

namespace nuvra::test {

namespace {

const char* const kRoles = R"SQL(
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'scott') THEN
        CREATE ROLE scott LOGIN PASSWORD 'tiger';
        CREATE ROLE nuvra LOGIN PASSWORD 'outra';
        CREATE ROLE "NUVRA_USER" NOLOGIN;
    END IF;
END $$;
)SQL";

const char* const kFixture = R"SQL(
CREATE SCHEMA "T";
CREATE TABLE "T"."DEPT" ("ID" numeric(5) PRIMARY KEY, "NOME" varchar(40), "CIDADE" varchar(40));
CREATE TABLE "T"."EMP" ("ID" numeric(5) PRIMARY KEY, "NOME" varchar(40) NOT NULL,
    "DEPT_ID" numeric(5) REFERENCES "T"."DEPT"("ID"), "SALARIO" numeric(12,2),
    "ADMISSAO" timestamp(0), "CODIGO" varchar(10),
    CONSTRAINT "EMP_SALARIO" CHECK ("SALARIO" >= 0));
CREATE TABLE "T"."PROJ" ("ID" numeric PRIMARY KEY, "EMP_ID" numeric, "DEPT_ID" numeric,
    "NOME" varchar(40));
CREATE TABLE "T"."CONTADOR" ("NOME" varchar(20) PRIMARY KEY, "VALOR" numeric);
CREATE TABLE "T"."LOG" ("ID" numeric PRIMARY KEY, "TEXTO" varchar(200));
CREATE VIEW "T"."V_EMP" AS SELECT E."ID" AS "ID", E."NOME" AS "NOME", D."NOME" AS "DEPARTAMENTO",
    E."ADMISSAO" AS "ADMISSAO" FROM "T"."EMP" E LEFT JOIN "T"."DEPT" D ON D."ID" = E."DEPT_ID";
INSERT INTO "T"."DEPT" VALUES (10, 'Abate', 'Chapecó'), (20, 'Desossa', 'Concórdia'),
    (30, 'Expedição', NULL);
INSERT INTO "T"."EMP" VALUES
    (1, 'Ana', 10, 3500.5, '2025-12-09 00:00:00', 'A1'),
    (2, 'Bruno', 10, 2800, '2025-12-19 12:00:00', '10'),
    (3, 'Carla', 20, NULL, NULL, '9'),
    (4, 'Davi', NULL, 1200, '2023-03-15 00:00:00', NULL),
    (5, 'Érica', 20, 4100, '2026-03-19 00:00:00', 'a1');
INSERT INTO "T"."PROJ" VALUES (100, 1, 10, 'Linha nova'), (101, 3, NULL, 'Câmara fria'),
    (102, 9, 30, 'Órfão');
INSERT INTO "T"."CONTADOR" VALUES ('NOTA', 0);
CREATE SEQUENCE "T"."SQ_A" START 1 INCREMENT 1;
CREATE SEQUENCE "T"."SQ_B" START 200 INCREMENT 10;

CREATE SCHEMA "TESTE";
INSERT INTO nuvra_engine.package_variable VALUES ('nuvra_pkg.teste_x');
CREATE FUNCTION "TESTE"."PKG.SET_X"(x numeric) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('nuvra_pkg.teste_x', coalesce(x::text, ''), false);
END $$;
CREATE FUNCTION "TESTE"."PKG.GET_X"() RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT nullif(current_setting('nuvra_pkg.teste_x', true), '')::numeric
$$;
CREATE FUNCTION "TESTE"."AMANHA"() RETURNS timestamp LANGUAGE sql STABLE AS $$
    SELECT (date_trunc('day', localtimestamp(0)) + interval '1 day')::timestamp(0)
$$;
CREATE FUNCTION "TESTE"."DOBRO"(a numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT a * 2
$$;
CREATE FUNCTION "TESTE"."RECUSA"(texto text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'ORA-20001: %', texto;
END $$;
CREATE FUNCTION "TESTE"."PKG.CONTA_EMP"() RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT count(*)::numeric FROM "T"."EMP"
$$;

-- On PostgreSQL a session that has set a role works with that role's
-- rights only, not with its user's as well: the role gets them too.
GRANT USAGE ON SCHEMA "T", "TESTE" TO scott, nuvra, "NUVRA_USER";
GRANT ALL ON ALL TABLES IN SCHEMA "T" TO scott, nuvra, "NUVRA_USER";
GRANT ALL ON ALL SEQUENCES IN SCHEMA "T" TO scott, nuvra, "NUVRA_USER";
-- The users are no members of the role: they enable it with its password.
GRANT EXECUTE ON FUNCTION nuvra_engine.enable_role(text, text), nuvra_engine.end_role_grant(text)
    TO scott, nuvra, "NUVRA_USER";
)SQL";

std::string literal(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        out += c;
        if (c == '\'') {
            out += '\'';
        }
    }
    return out + "'";
}

}  // namespace

TestServerDatabase::TestServerDatabase(ServerCluster& cluster)
    : m_cluster(cluster), m_name(cluster.createDatabase("sql")) {
    m_cluster.admin("postgres", kRoles);
    engine::installServerSupport(m_cluster.connInfo(m_name, "nuvra_admin"));
    m_cluster.admin(m_name, kFixture);
    m_cluster.admin(m_name,
                    "INSERT INTO nuvra_engine.role_password VALUES ('NUVRA_USER', "
                    "nuvra_engine.role_password_digest(" +
                        literal(kRolePassword) + "))");
}

TestServerDatabase::~TestServerDatabase() {
    try {
        m_cluster.dropDatabase(m_name);
    } catch (...) {
        // The cluster goes with the process; a database left in it does no harm.
    }
}

std::string TestServerDatabase::uri(const std::string& user, const std::string& password) const {
    return m_cluster.uri(m_name, user, password);
}

std::unique_ptr<engine::ServerConnection> TestServerDatabase::connect(const std::string& user,
                                                                      const std::string& password,
                                                                      int lockTimeoutMs) const {
    engine::ConnectOptions options;
    options.path = uri(user, password);
    options.lockTimeoutMs = lockTimeoutMs;
    return std::make_unique<engine::ServerConnection>(options);
}

}  // namespace nuvra::test
