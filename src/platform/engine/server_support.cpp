// The server engine's support schema: what PostgreSQL needs beside its own
// functions to speak the dialect with the server's semantics. The front end
// writes the same ORA_ function names for both engines; here they are SQL
// and PL/pgSQL functions in the schema nuvra_engine, which every connection
// puts on its search path. The Oracle-compatible extension serves where its
// functions already have the server's behaviour (month arithmetic, INSTR,
// TRUNC and ROUND of dates).
//
// Empty text is NULL on the server: every function that yields text turns
// an empty result into NULL. The SQL functions are not declared STRICT
// (their bodies give NULL for NULL operands anyway): so the planner can
// inline them into the statement, and an index or a plain scan serves as
// for the hand-written query.
#include "server_support.h"

#include <libpq-fe.h>

#include <memory>

#include "engine_error.h"

namespace nuvra::engine {

namespace {

const char* const kSupportSql = R"SQL(
CREATE EXTENSION IF NOT EXISTS orafce;
CREATE SCHEMA IF NOT EXISTS nuvra_engine;
GRANT USAGE ON SCHEMA nuvra_engine TO PUBLIC;
CREATE TABLE IF NOT EXISTS nuvra_engine.support_version (version integer NOT NULL);
GRANT SELECT ON nuvra_engine.support_version TO PUBLIC;
-- The session settings that hold package state ("nuvra_pkg.<package>_<name>"):
-- a package names each one here, and the engine keeps their values across
-- the rollbacks that would undo them.
CREATE TABLE IF NOT EXISTS nuvra_engine.package_variable (name text PRIMARY KEY);
GRANT SELECT ON nuvra_engine.package_variable TO PUBLIC;
-- Role passwords, as bcrypt hashes (pgcrypto's crypt), never readable by a
-- login: only the definer functions below compare with them.
CREATE TABLE IF NOT EXISTS nuvra_engine.role_password (
    name text PRIMARY KEY, password_hash text);
REVOKE ALL ON nuvra_engine.role_password FROM PUBLIC;
CREATE EXTENSION IF NOT EXISTS pgcrypto SCHEMA nuvra_engine;

-- DUAL: one row, 'X'. The module's forms "modify" it to refresh a row
-- (UPDATE DUAL SET DUMMY = DUMMY): anyone may, and it stays as it is.
CREATE TABLE IF NOT EXISTS public."DUAL" ("DUMMY" varchar(1));
INSERT INTO public."DUAL" SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM public."DUAL");
GRANT SELECT, UPDATE ON public."DUAL" TO PUBLIC;
CREATE OR REPLACE FUNCTION nuvra_engine.dual_stays() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW."DUMMY" := 'X';
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS dual_stays ON public."DUAL";
CREATE TRIGGER dual_stays BEFORE UPDATE ON public."DUAL"
    FOR EACH ROW EXECUTE FUNCTION nuvra_engine.dual_stays();

-- Enabling a role with its password. A login of the plant is no member of
-- the module's role: it could otherwise SET ROLE without the password from
-- any client. The password is checked here, on the server; then the login
-- is made a member for as long as the one transaction in which the engine
-- runs SET ROLE and end_role_grant, so no other session ever sees the
-- membership and a crash rolls it back. The session keeps the role it set.
-- Returns whether a membership was granted (false: the login was a member
-- already, and stays one). Passwords compare without regard to case.
DROP FUNCTION IF EXISTS nuvra_engine.role_password_hash(text);
-- The memberships enable_role grants, each taken back when its transaction
-- commits, whatever the client ran between: a client that enables the role
-- on its own and commits before SET ROLE is left with nothing.
CREATE TABLE IF NOT EXISTS nuvra_engine.role_grant (
    id bigint GENERATED ALWAYS AS IDENTITY, login text NOT NULL, role_name text NOT NULL);
REVOKE ALL ON nuvra_engine.role_grant FROM PUBLIC;
CREATE OR REPLACE FUNCTION nuvra_engine.role_grant_ends() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF pg_has_role(NEW.login, NEW.role_name, 'MEMBER') THEN
        EXECUTE format('REVOKE %I FROM %I', NEW.role_name, NEW.login);
    END IF;
    DELETE FROM nuvra_engine.role_grant WHERE id = NEW.id;
    RETURN NULL;
END $$;
REVOKE ALL ON FUNCTION nuvra_engine.role_grant_ends() FROM PUBLIC;
DROP TRIGGER IF EXISTS role_grant_ends ON nuvra_engine.role_grant;
CREATE CONSTRAINT TRIGGER role_grant_ends AFTER INSERT ON nuvra_engine.role_grant
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION nuvra_engine.role_grant_ends();
DO $$
DECLARE crypto text;
BEGIN
    SELECT n.nspname INTO crypto FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace
     WHERE e.extname = 'pgcrypto';
    EXECUTE format($f$
CREATE OR REPLACE FUNCTION nuvra_engine.enable_role(role_name text, role_password text)
RETURNS boolean LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $body$
DECLARE stored text;
BEGIN
    SELECT password_hash INTO stored FROM nuvra_engine.role_password WHERE name = role_name;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'ORA-01919: role ''%%'' does not exist', role_name;
    END IF;
    IF stored IS NOT NULL AND stored NOT LIKE '$2_$%%' THEN
        RAISE EXCEPTION 'ORA-01979: the password of role ''%%'' was stored by an older version '
            'of the program: build the plant again with nuvra-db create --replace', role_name;
    END IF;
    IF stored IS NOT NULL AND (role_password IS NULL
                               OR %1$I.crypt(upper(role_password), stored) <> stored) THEN
        RAISE EXCEPTION 'ORA-01979: missing or invalid password for role ''%%''', role_name;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = role_name) THEN
        RAISE EXCEPTION 'ORA-01924: role ''%%'' not granted or does not exist', role_name;
    END IF;
    IF pg_has_role(session_user, role_name, 'MEMBER') THEN
        RETURN false;
    END IF;
    EXECUTE format('GRANT %%I TO %%I', role_name, session_user);
    INSERT INTO nuvra_engine.role_grant (login, role_name) VALUES (session_user, role_name);
    RETURN true;
END $body$;
$f$, crypto);
    -- The role's password as a hash the server checks, the password a bind
    -- parameter (never in a statement's text): for the plant's creator only.
    EXECUTE format($f$
CREATE OR REPLACE FUNCTION nuvra_engine.role_password_digest(role_password text) RETURNS text
LANGUAGE sql VOLATILE SET search_path = pg_catalog, pg_temp AS $body$
    SELECT %1$I.crypt(upper(role_password), %1$I.gen_salt('bf', 8))
$body$;
$f$, crypto);
END $$;
-- Takes back the membership enable_role granted as soon as the session has
-- set the role, rather than at commit (a savepoint's enabling may sit in a
-- long transaction). It only ever takes a right away from the caller's own
-- login.
CREATE OR REPLACE FUNCTION nuvra_engine.end_role_grant(role_name text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    EXECUTE format('REVOKE %I FROM %I', role_name, session_user);
END $$;
-- The plant grants the first two to its logins and to the role itself.
REVOKE ALL ON FUNCTION nuvra_engine.enable_role(text, text) FROM PUBLIC;
REVOKE ALL ON FUNCTION nuvra_engine.end_role_grant(text) FROM PUBLIC;
REVOKE ALL ON FUNCTION nuvra_engine.role_password_digest(text) FROM PUBLIC;

-- Text of a number as the server writes it: no trailing zeros, no leading
-- zero before the point.
CREATE OR REPLACE FUNCTION nuvra_engine.ora_text(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(trim_scale(v)::text, '^(-?)0\.', '\1.')
$$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_text(v timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(v, 'DD/MM/YYYY HH24:MI:SS') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_text(v text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(v, '') $$;

CREATE OR REPLACE FUNCTION nuvra_engine.ora_to_number(v text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
    IF btrim(v) !~ '^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$' THEN
        RAISE EXCEPTION 'ORA-01722: invalid number';
    END IF;
    RETURN btrim(v)::numeric;
END $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_to_number(v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;

CREATE OR REPLACE FUNCTION nuvra_engine.ora_div(a numeric, b numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF b = 0 THEN
        RAISE EXCEPTION 'ORA-01476: divisor is equal to zero';
    END IF;
    RETURN a / b;
END $$;

CREATE OR REPLACE FUNCTION nuvra_engine.ora_limit(n numeric) RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$ SELECT greatest(0, coalesce(trunc(n), 0))::bigint $$;

CREATE OR REPLACE FUNCTION nuvra_engine.ora_substr(s text, p numeric, n numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE start integer;
BEGIN
    IF s IS NULL OR p IS NULL OR n IS NULL OR trunc(n) < 1 THEN
        RETURN NULL;
    END IF;
    start := trunc(p);
    IF start = 0 THEN
        start := 1;
    ELSIF start < 0 THEN
        start := length(s) + start + 1;
        IF start < 1 THEN
            RETURN NULL;
        END IF;
    END IF;
    RETURN nullif(substr(s, start, trunc(n)::integer), '');
END $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_substr(s text, p numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nuvra_engine.ora_substr(s, p, length(s)) $$;

CREATE OR REPLACE FUNCTION nuvra_engine.ora_trim(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(btrim(s, ' '), '') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_ltrim(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(ltrim(s, ' '), '') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_ltrim(s text, chars text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(ltrim(s, chars), '') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_rtrim(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(rtrim(s, ' '), '') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_rtrim(s text, chars text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(rtrim(s, chars), '') $$;
-- The plant's texts sort by their bytes (collation "C"), under which the server maps the
-- case of ASCII letters only; case is mapped character by character over all of Unicode, as
-- the embedded engine maps it, whatever collation the text comes with.
CREATE OR REPLACE FUNCTION nuvra_engine.ora_upper(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(upper(s COLLATE "C.utf8"), '') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_lower(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(lower(s COLLATE "C.utf8"), '') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_initcap(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(initcap(s COLLATE "C.utf8"), '') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_translate(s text, f text, t text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(translate(s, f, t), '') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_replace(s text, a text, b text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN a IS NULL THEN s ELSE nullif(replace(s, a, coalesce(b, '')), '') END
$$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_replace(s text, a text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nuvra_engine.ora_replace(s, a, NULL) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_instr(s text, sub text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT oracle.instr(s, sub) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_instr(s text, sub text, pos numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT oracle.instr(s, sub, trunc(pos)::integer) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_instr(s text, sub text, pos numeric, nth numeric)
RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT oracle.instr(s, sub, trunc(pos)::integer, trunc(nth)::integer)
$$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_length(s text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(length(s), 0) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_lpad(s text, n numeric, fill text DEFAULT ' ')
RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(lpad(s, trunc(n)::integer, fill), '')
$$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_rpad(s text, n numeric, fill text DEFAULT ' ')
RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(rpad(s, trunc(n)::integer, fill), '')
$$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_chr(n numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT chr(trunc(n)::integer) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_ascii(s text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT ascii(s) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_concat(VARIADIC parts text[]) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(array_to_string(parts, ''), '') $$;

CREATE OR REPLACE FUNCTION nuvra_engine.ora_greatest(VARIADIC v anycompatiblearray)
RETURNS anycompatible LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NOT NULL THEN NULL
                ELSE (SELECT max(x) FROM unnest(v) x) END
$$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_least(VARIADIC v anycompatiblearray)
RETURNS anycompatible LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NOT NULL THEN NULL
                ELSE (SELECT min(x) FROM unnest(v) x) END
$$;

CREATE OR REPLACE FUNCTION nuvra_engine.ora_sign(v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT sign(v) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_mod(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN b = 0 THEN a ELSE mod(a, b) END $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_round(v numeric, places numeric DEFAULT 0)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT round(v, trunc(places)::integer) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_round(v timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT oracle.round(v) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_round(v timestamp, fmt text) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT oracle.round(v, fmt) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_trunc(v numeric, places numeric DEFAULT 0)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT trunc(v, trunc(places)::integer) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_trunc(v timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT date_trunc('day', v) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_trunc(v timestamp, fmt text) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT oracle.trunc(v, fmt) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_floor(v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT floor(v) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_ceil(v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT ceil(v) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_power(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT power(a, b) $$;

CREATE OR REPLACE FUNCTION nuvra_engine.ora_to_char(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nuvra_engine.ora_text(v) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_to_char(v numeric, fmt text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(to_char(v, fmt), '') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_to_char(v timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nuvra_engine.ora_text(v) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_to_char(v timestamp, fmt text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(to_char(v, fmt), '') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_to_char(v text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(v, '') $$;

CREATE OR REPLACE FUNCTION nuvra_engine.ora_to_date(v text, fmt text DEFAULT 'DD/MM/YYYY HH24:MI:SS')
RETURNS timestamp LANGUAGE sql STABLE AS $$
    SELECT to_timestamp(v, fmt)::timestamp(0)
$$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_to_date(v timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_add_months(v timestamp, n numeric) RETURNS timestamp
LANGUAGE sql STABLE AS $$ SELECT oracle.add_months(v::timestamptz, trunc(n)::integer) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_last_day(v timestamp) RETURNS timestamp
LANGUAGE sql STABLE AS $$ SELECT oracle.last_day(v::timestamptz) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_months_between(a timestamp, b timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT oracle.months_between(a::timestamptz, b::timestamptz)
$$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_sysdate() RETURNS timestamp
LANGUAGE sql STABLE AS $$ SELECT localtimestamp(0) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_user() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT upper(session_user::text) $$;

-- Date arithmetic in days, with the time of day, as the server counts it.
CREATE OR REPLACE FUNCTION nuvra_engine.ora_date_add(v timestamp, days numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT (v + days * interval '1 day')::timestamp(0) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_date_add(days numeric, v timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT (v + days * interval '1 day')::timestamp(0) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_date_sub(v timestamp, days numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT (v - days * interval '1 day')::timestamp(0) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_date_diff(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT extract(epoch FROM (a - b)) / 86400 $$;
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_operator o JOIN pg_namespace n ON n.oid = o.oprnamespace
                   WHERE n.nspname = 'nuvra_engine' AND o.oprname = '+') THEN
        CREATE OPERATOR nuvra_engine.+ (LEFTARG = timestamp, RIGHTARG = numeric,
                                        FUNCTION = nuvra_engine.ora_date_add);
        CREATE OPERATOR nuvra_engine.+ (LEFTARG = numeric, RIGHTARG = timestamp,
                                        FUNCTION = nuvra_engine.ora_date_add);
        CREATE OPERATOR nuvra_engine.- (LEFTARG = timestamp, RIGHTARG = numeric,
                                        FUNCTION = nuvra_engine.ora_date_sub);
    END IF;
END $$;

-- Text meets a number as the server compares them: the text is turned into
-- a number (ORA-01722 when it is none). The front end writes the conversion
-- where it knows the types; these operators serve where only PostgreSQL
-- knows them (a parameter typed as a number by another use of it).
CREATE OR REPLACE FUNCTION nuvra_engine.ora_compare(a text, b numeric) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE WHEN nuvra_engine.ora_to_number(a) < b THEN -1
                WHEN nuvra_engine.ora_to_number(a) > b THEN 1 ELSE 0 END
$$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_compare(a numeric, b text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT -nuvra_engine.ora_compare(b, a) $$;
DO $$
DECLARE
    op record;
    pair record;
BEGIN
    FOR op IN SELECT * FROM (VALUES ('=', 'eq', '= 0'), ('<>', 'ne', '<> 0'), ('<', 'lt', '< 0'),
                                    ('>', 'gt', '> 0'), ('<=', 'le', '<= 0'), ('>=', 'ge', '>= 0'))
                            AS o(symbol, word, test) LOOP
        FOR pair IN SELECT * FROM (VALUES ('text', 'numeric', 'tn'), ('numeric', 'text', 'nt'))
                                  AS p(l, r, tag) LOOP
            EXECUTE format('CREATE OR REPLACE FUNCTION nuvra_engine.ora_%s_%s(a %s, b %s) '
                           'RETURNS boolean LANGUAGE sql IMMUTABLE AS '
                           '$f$ SELECT nuvra_engine.ora_compare(a, b) %s $f$',
                           op.word, pair.tag, pair.l, pair.r, op.test);
            IF NOT EXISTS (SELECT 1 FROM pg_operator o JOIN pg_namespace n ON n.oid = o.oprnamespace
                           WHERE n.nspname = 'nuvra_engine' AND o.oprname = op.symbol
                             AND o.oprleft = pair.l::regtype AND o.oprright = pair.r::regtype) THEN
                EXECUTE format('CREATE OPERATOR nuvra_engine.%s (LEFTARG = %s, RIGHTARG = %s, '
                               'FUNCTION = nuvra_engine.ora_%s_%s)',
                               op.symbol, pair.l, pair.r, op.word, pair.tag);
            END IF;
        END LOOP;
    END LOOP;
END $$;

CREATE OR REPLACE FUNCTION nuvra_engine.ora_sequence(sequence_name text) RETURNS regclass
LANGUAGE plpgsql STABLE AS $$
DECLARE
    parts text[] := string_to_array(upper(sequence_name), '.');
    found regclass;
BEGIN
    IF array_length(parts, 1) = 2 THEN
        found := to_regclass(quote_ident(parts[1]) || '.' || quote_ident(parts[2]));
    ELSIF array_length(parts, 1) = 1 THEN
        found := to_regclass(quote_ident(parts[1]));
    END IF;
    IF found IS NULL THEN
        RAISE EXCEPTION 'ORA-02289: sequence does not exist (%)', upper(sequence_name);
    END IF;
    RETURN found;
END $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_nextval(sequence_name text) RETURNS bigint
LANGUAGE sql VOLATILE AS $$ SELECT nextval(nuvra_engine.ora_sequence(sequence_name)) $$;
CREATE OR REPLACE FUNCTION nuvra_engine.ora_currval(sequence_name text) RETURNS bigint
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    RETURN currval(nuvra_engine.ora_sequence(sequence_name));
EXCEPTION WHEN object_not_in_prerequisite_state THEN
    RAISE EXCEPTION 'ORA-08002: sequence %.CURRVAL is not yet defined in this session',
        upper(sequence_name);
END $$;

-- The dialect's functions touch no data of their own: anyone may call them,
-- whatever the default rights on new functions say.
DO $$
DECLARE f regprocedure;
BEGIN
    FOR f IN SELECT p.oid FROM pg_proc p
              WHERE p.pronamespace = 'nuvra_engine'::regnamespace AND p.proname LIKE 'ora\_%'
                AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_proc'::regclass
                                   AND d.objid = p.oid AND d.deptype = 'e') LOOP
        EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO PUBLIC', f);
    END LOOP;
END $$;

DELETE FROM nuvra_engine.support_version;
INSERT INTO nuvra_engine.support_version VALUES (3);
)SQL";

}  // namespace

const char* serverSupportSql() {
    return kSupportSql;
}

void installServerSupport(const std::string& connInfo) {
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(connInfo.c_str()), PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        throw ConnectError(std::string("cannot connect to the database server: ") +
                           PQerrorMessage(conn.get()));
    }
    PQsetNoticeProcessor(
        conn.get(), [](void*, const char*) {}, nullptr);
    const std::string sql = std::string("BEGIN;") + kSupportSql + "COMMIT;";
    std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(conn.get(), sql.c_str()), PQclear);
    if (PQresultStatus(res.get()) != PGRES_COMMAND_OK) {
        throw EngineError(std::string("cannot install the engine's support schema: ") +
                          PQerrorMessage(conn.get()));
    }
}

}  // namespace nuvra::engine
