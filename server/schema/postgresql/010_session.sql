-- The server side on PostgreSQL, part one: what a session has of its own.
-- Runs after the plant's tables and views exist, in the same transaction.
--
-- NUVRA.NUVRA_SESSION, the host's hand-over rows: each connection sees only
-- the rows it wrote. The rows live in a table no client may read; the view
-- of the same name shows and takes the current session's rows only. A
-- session is named by a random key that it keeps in a setting of its own
-- (no other session can read or set it) and puts on its rows as the
-- column's default, out of the writer's reach. Rows of sessions that ended
-- are cleared, by their server process number, as new rows arrive.

CREATE OR REPLACE FUNCTION nuvra_engine.session_key() RETURNS text
LANGUAGE sql VOLATILE AS $$
    SELECT coalesce(nullif(current_setting('nuvra_engine.session_key', true), ''),
                    set_config('nuvra_engine.session_key', gen_random_uuid()::text, false))
$$;

CREATE TABLE "NUVRA"."NUVRA_SESSION_ROW" (
    "SESSAO" text NOT NULL DEFAULT nuvra_engine.session_key(),
    "PROCESSO" integer NOT NULL DEFAULT pg_backend_pid(),
    "NAME" varchar(200),
    "C_VALUE" varchar(4000),
    "N_VALUE" numeric
);
CREATE INDEX "IX_NUVRA_SESSION_ROW" ON "NUVRA"."NUVRA_SESSION_ROW" ("SESSAO");
REVOKE ALL ON "NUVRA"."NUVRA_SESSION_ROW" FROM PUBLIC;

CREATE VIEW "NUVRA"."NUVRA_SESSION" WITH (security_barrier) AS
SELECT "NAME", "C_VALUE", "N_VALUE"
  FROM "NUVRA"."NUVRA_SESSION_ROW"
 WHERE "SESSAO" = nuvra_engine.session_key();

-- Rows of sessions that have ended, cleared by whoever writes next.
CREATE OR REPLACE FUNCTION nuvra_engine.nuvra_session_clear() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
BEGIN
    DELETE FROM "NUVRA"."NUVRA_SESSION_ROW" r
     WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid = r."PROCESSO");
    RETURN NULL;
END $$;
REVOKE ALL ON FUNCTION nuvra_engine.nuvra_session_clear() FROM PUBLIC;
CREATE TRIGGER nuvra_session_clear AFTER INSERT ON "NUVRA"."NUVRA_SESSION_ROW"
    FOR EACH STATEMENT EXECUTE FUNCTION nuvra_engine.nuvra_session_clear();

-- Package state of NUVRA.PKG_NUVRA, kept in the session's settings.
INSERT INTO nuvra_engine.package_variable (name) VALUES
    ('nuvra_pkg.pkg_nuvra_empresa'),
    ('nuvra_pkg.pkg_nuvra_empresa_escolhida'),
    ('nuvra_pkg.pkg_nuvra_programa')
ON CONFLICT DO NOTHING;

GRANT SELECT, INSERT, UPDATE, DELETE ON "NUVRA"."NUVRA_SESSION" TO "NUVRA_USER";
