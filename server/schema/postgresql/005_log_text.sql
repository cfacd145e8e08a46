-- A value as the change log writes it: numbers as the embedded engine's
-- log writes them (no trailing zeros, "0.5"), dates dd/mm/yyyy hh:mi:ss,
-- empty text as null.
CREATE OR REPLACE FUNCTION nuvra_engine.log_text(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT trim_scale(v)::text $$;
CREATE OR REPLACE FUNCTION nuvra_engine.log_text(v timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(v, 'DD/MM/YYYY HH24:MI:SS') $$;
CREATE OR REPLACE FUNCTION nuvra_engine.log_text(v text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(v, '') $$;
