-- NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL on PostgreSQL: the inconsistencies
-- of an online accounting posting that failed. ADICIONA_INCONSISTENCIA
-- keeps each one in the session's package state (a JSON array in a
-- setting the engine keeps across rollbacks), since the failed posting's
-- transaction is rolled back and would take table rows with it;
-- GRAVA_INCONSISTENCIA writes the pending ones, in the order they came,
-- into NUVRA_FIS.INCONSISTENCIA_CONTABILIZACAO (they stay pending when the
-- write fails); ZERA_INCONSISTENCIA drops whatever is still pending.

INSERT INTO nuvra_engine.package_variable (name)
VALUES ('nuvra_pkg.pkg_inconsistencia_contabil_pendentes')
ON CONFLICT DO NOTHING;

CREATE OR REPLACE FUNCTION nuvra_engine.inconsistencias_pendentes() RETURNS jsonb
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('nuvra_pkg.pkg_inconsistencia_contabil_pendentes',
                                           true), ''), '[]')::jsonb
$$;

-- A null company is the session's current one, a null date the server's now.
CREATE FUNCTION "NUVRA_FIS"."PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA"(
    empresa numeric, data timestamp, chave text, especie text, documento text,
    descricao_erro text)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF coalesce(descricao_erro, '') = '' THEN
        RAISE EXCEPTION 'ORA-20001: Informe a descrição da inconsistência contábil.';
    END IF;
    PERFORM set_config('nuvra_pkg.pkg_inconsistencia_contabil_pendentes',
        (nuvra_engine.inconsistencias_pendentes() || jsonb_build_array(jsonb_build_object(
            'empresa', coalesce(trunc(empresa), "NUVRA"."PKG_NUVRA.GET_EMPRESA"()),
            'data', to_char(coalesce(data, nuvra_engine.ora_sysdate()), 'YYYY-MM-DD HH24:MI:SS'),
            'chave', nullif(chave, ''), 'especie', nullif(especie, ''),
            'documento', nullif(documento, ''), 'descricao', descricao_erro)))::text,
        false);
END $$;

CREATE FUNCTION "NUVRA_FIS"."PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"()
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO "NUVRA_FIS"."INCONSISTENCIA_CONTABILIZACAO"
        ("CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO")
    SELECT (e->>'empresa')::numeric, (e->>'data')::timestamp(0), e->>'chave', e->>'especie',
           e->>'documento', e->>'descricao'
      FROM jsonb_array_elements(nuvra_engine.inconsistencias_pendentes())
           WITH ORDINALITY AS pending(e, n)
     ORDER BY n;
    PERFORM set_config('nuvra_pkg.pkg_inconsistencia_contabil_pendentes', '', false);
END $$;

CREATE FUNCTION "NUVRA_FIS"."PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"()
RETURNS void LANGUAGE sql AS $$
    SELECT set_config('nuvra_pkg.pkg_inconsistencia_contabil_pendentes', '', false);
$$;
