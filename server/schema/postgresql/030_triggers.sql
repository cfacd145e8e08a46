-- The server effects on PostgreSQL, the same as the embedded engine's
-- triggers: whoever writes, the server fills these values.
--
-- * A new material gets its creation stamp (a copied one does not keep its
--   origin's change stamp) and a conversion row for its main unit (factor
--   1, not the default purchase unit).
-- * A change to any column of a material other than its stamps moves its
--   change stamp and writes one NUVRA.PARAMETRO_LOG row per changed column,
--   the values as the server writes them as text (dates dd/mm/yyyy
--   hh:mi:ss). The register rewrites every column on each save: only a value
--   that really changed counts.
-- * A new block history row sets the material's SITUACAO to its TIPO (and
--   so is logged and stamped like any other change).
-- * A new observation gets the server's date and user when the writer left
--   them empty.
-- Installed after the demo rows are copied in, which keep their stamps.

CREATE OR REPLACE FUNCTION nuvra_engine.material_bi() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW."DATA_CRIACAO" := nuvra_engine.ora_sysdate();
    NEW."USUARIO_CRIACAO" := nuvra_engine.ora_user();
    NEW."DATA_ALTERACAO" := NULL;
    NEW."USUARIO_ALTERACAO" := NULL;
    RETURN NEW;
END $$;
CREATE TRIGGER "TRG_MATERIAL_BI_CRIACAO" BEFORE INSERT ON "NUVRA_MAT"."MATERIAL"
    FOR EACH ROW EXECUTE FUNCTION nuvra_engine.material_bi();

CREATE OR REPLACE FUNCTION nuvra_engine.material_ai() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW."CODIGO_UNIDADE_MEDIDA" IS NOT NULL THEN
        INSERT INTO "NUVRA_MAT"."CONVERSAO_UNIDADE"
            ("CODIGO_MATERIAL", "UNIDADE_MEDIDA_CONVERSAO", "FATOR_CONVERSAO", "UNIDADE_DEFAULT")
        SELECT NEW."CODIGO_MATERIAL", NEW."CODIGO_UNIDADE_MEDIDA", 1, 0
         WHERE NOT EXISTS (
               SELECT 1 FROM "NUVRA_MAT"."CONVERSAO_UNIDADE" CU
                WHERE CU."CODIGO_MATERIAL" = NEW."CODIGO_MATERIAL"
                  AND CU."UNIDADE_MEDIDA_CONVERSAO" = NEW."CODIGO_UNIDADE_MEDIDA");
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER "TRG_MATERIAL_AI_CONVERSAO" AFTER INSERT ON "NUVRA_MAT"."MATERIAL"
    FOR EACH ROW EXECUTE FUNCTION nuvra_engine.material_ai();

-- The function is written from the table's columns here, one test per
-- column in their order: PL/pgSQL keeps the plan of each static expression
-- for the session, where reading every column through dynamic SQL would
-- parse and plan a statement per column on every save. A column added to
-- the table later needs the plant built again, as any schema change does.
DO $write$
DECLARE
    tests text;
BEGIN
    SELECT string_agg(format($column$
    IF nuvra_engine.log_text(OLD.%1$I) IS DISTINCT FROM nuvra_engine.log_text(NEW.%1$I) THEN
        changed := true;
        INSERT INTO "NUVRA"."PARAMETRO_LOG"
            ("NOME_TABELA", "CHAVE_TABELA", "NOME_CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL",
             "DATA_ALTERACAO", "USUARIO")
        VALUES ('NUVRA_MAT.MATERIAL', nuvra_engine.log_text(NEW."CODIGO_MATERIAL"), %2$L,
                nuvra_engine.log_text(OLD.%1$I), nuvra_engine.log_text(NEW.%1$I),
                nuvra_engine.ora_sysdate(), nuvra_engine.ora_user());
    END IF;$column$, a.attname, a.attname::text), '' ORDER BY a.attnum)
      INTO tests
      FROM pg_attribute a
     WHERE a.attrelid = '"NUVRA_MAT"."MATERIAL"'::regclass AND a.attnum > 0
       AND NOT a.attisdropped
       AND a.attname NOT IN ('DATA_CRIACAO', 'USUARIO_CRIACAO',
                             'DATA_ALTERACAO', 'USUARIO_ALTERACAO');
    EXECUTE format($function$
CREATE OR REPLACE FUNCTION nuvra_engine.material_bu() RETURNS trigger LANGUAGE plpgsql AS $body$
DECLARE
    changed boolean := false;
BEGIN%s
    IF changed THEN
        NEW."DATA_ALTERACAO" := nuvra_engine.ora_sysdate();
        NEW."USUARIO_ALTERACAO" := nuvra_engine.ora_user();
    END IF;
    RETURN NEW;
END $body$$function$, tests);
END $write$;
CREATE TRIGGER "TRG_MATERIAL_BU_ALTERACAO" BEFORE UPDATE ON "NUVRA_MAT"."MATERIAL"
    FOR EACH ROW EXECUTE FUNCTION nuvra_engine.material_bu();

CREATE OR REPLACE FUNCTION nuvra_engine.historico_bloqueio_ai() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    UPDATE "NUVRA_MAT"."MATERIAL" SET "SITUACAO" = NEW."TIPO"
     WHERE "CODIGO_MATERIAL" = NEW."CODIGO_MATERIAL";
    RETURN NULL;
END $$;
CREATE TRIGGER "TRG_HISTORICO_BLOQUEIO_MATERIAL_AI"
    AFTER INSERT ON "NUVRA_MAT"."HISTORICO_BLOQUEIO_MATERIAL"
    FOR EACH ROW EXECUTE FUNCTION nuvra_engine.historico_bloqueio_ai();

CREATE OR REPLACE FUNCTION nuvra_engine.observacao_bi() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW."DATA" := coalesce(NEW."DATA", nuvra_engine.ora_sysdate());
    NEW."USUARIO" := coalesce(NEW."USUARIO", nuvra_engine.ora_user());
    RETURN NEW;
END $$;
CREATE TRIGGER "TRG_OBSERVACAO_MATERIAL_BI" BEFORE INSERT ON "NUVRA_MAT"."OBSERVACAO_MATERIAL"
    FOR EACH ROW EXECUTE FUNCTION nuvra_engine.observacao_bi();
