-- NUVRA's session set-up and NUVRA.PKG_NUVRA on PostgreSQL: the session's
-- current company and program, and the rights the connected user lacks in
-- that program. Package state lives in the session's settings named in
-- nuvra_engine.package_variable; an empty setting is null.
--
-- The current company is null until the session sets one, except that a
-- session which never chose starts in the first company its user may see,
-- as the package's initialisation does. The program is named with
-- SET_PROGRAMA, since the program number in a statement's comment is out
-- of any function's sight. GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE
-- answer 1 when NUVRA.PERMISSAO_PROGRAMA restricts the user in that program
-- or the user is inactive, and null otherwise (no program, an unknown user,
-- no restriction row).

-- Language and formats are the client's business on this engine (dates and
-- numbers travel as values); clients call it after connecting.
CREATE FUNCTION "NUVRA"."SET_NLS_PARAMETERS"() RETURNS void
LANGUAGE sql AS $$ $$;

CREATE FUNCTION "NUVRA"."PKG_NUVRA.SET_EMPRESA"(empresa numeric) RETURNS void
LANGUAGE sql AS $$
    SELECT set_config('nuvra_pkg.pkg_nuvra_empresa', coalesce(trunc(empresa)::text, ''), false),
           set_config('nuvra_pkg.pkg_nuvra_empresa_escolhida', '1', false);
$$;

CREATE FUNCTION "NUVRA"."PKG_NUVRA.GET_EMPRESA"() RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    first_company numeric;
BEGIN
    IF coalesce(current_setting('nuvra_pkg.pkg_nuvra_empresa_escolhida', true), '') = '' THEN
        SELECT min("CODIGO_EMPRESA") INTO first_company
          FROM "NUVRA"."USUARIO_EMPRESA" WHERE "USUARIO" = nuvra_engine.ora_user();
        PERFORM set_config('nuvra_pkg.pkg_nuvra_empresa', coalesce(first_company::text, ''), false);
        PERFORM set_config('nuvra_pkg.pkg_nuvra_empresa_escolhida', '1', false);
    END IF;
    RETURN nullif(current_setting('nuvra_pkg.pkg_nuvra_empresa', true), '')::numeric;
END $$;

CREATE FUNCTION "NUVRA"."PKG_NUVRA.SET_PROGRAMA"(programa numeric) RETURNS void
LANGUAGE sql AS $$
    SELECT set_config('nuvra_pkg.pkg_nuvra_programa', coalesce(trunc(programa)::text, ''), false);
$$;

-- 1 when the user is inactive or restricted in the current program for the
-- right whose flag column is named, else null.
CREATE OR REPLACE FUNCTION nuvra_engine.pkg_nuvra_restriction(flag text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    active numeric;
    restricted numeric;
BEGIN
    EXECUTE format(
        'SELECT U."ATIVO", P.%I FROM "NUVRA"."USUARIO" U'
        '  LEFT JOIN "NUVRA"."PERMISSAO_PROGRAMA" P'
        '    ON P."USUARIO" = U."USUARIO" AND P."CODIGO_PROGRAMA" = $2'
        ' WHERE U."USUARIO" = $1', flag)
        INTO active, restricted
        USING nuvra_engine.ora_user(),
              nullif(current_setting('nuvra_pkg.pkg_nuvra_programa', true), '')::numeric;
    -- No row for the user (ATIVO is never null in one).
    IF active IS NULL THEN
        RETURN NULL;
    END IF;
    IF coalesce(active, 0) = 0 OR coalesce(restricted, 0) <> 0 THEN
        RETURN 1;
    END IF;
    RETURN NULL;
END $$;

CREATE FUNCTION "NUVRA"."PKG_NUVRA.GET_NO_INSERT"() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nuvra_engine.pkg_nuvra_restriction('NO_INSERT') $$;
CREATE FUNCTION "NUVRA"."PKG_NUVRA.GET_NO_UPDATE"() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nuvra_engine.pkg_nuvra_restriction('NO_UPDATE') $$;
CREATE FUNCTION "NUVRA"."PKG_NUVRA.GET_NO_DELETE"() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nuvra_engine.pkg_nuvra_restriction('NO_DELETE') $$;

-- 1 when the connected user is active and may work for the company, else
-- 0; a null company is never allowed.
CREATE FUNCTION "NUVRA"."PERMISSAO_EMPRESA"(empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (
        SELECT 1 FROM "NUVRA"."USUARIO_EMPRESA" UE
          JOIN "NUVRA"."USUARIO" U ON U."USUARIO" = UE."USUARIO"
         WHERE UE."USUARIO" = nuvra_engine.ora_user()
           AND UE."CODIGO_EMPRESA" = trunc(empresa) AND U."ATIVO" <> 0) THEN 1 ELSE 0 END::numeric
$$;
