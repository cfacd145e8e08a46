-- NUVRA.PKG_ERRO.MENSAGEM_ERRO on PostgreSQL: the readable Portuguese text
-- for an error the user is about to see, as the embedded engine's routine
-- gives it. The client passes the whole message of the failure; the first
-- server code in it ("ORA-" and exactly five digits) decides: constraint
-- and lock errors become a sentence naming what the server named in
-- parentheses (quotes dropped), ORA-20000..20999 give their own text
-- alone, and anything else comes back unchanged.

CREATE OR REPLACE FUNCTION nuvra_engine.pkg_erro_com_detalhe(sentence text, label text, detail text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN coalesce(detail, '') = '' THEN sentence || '.'
                ELSE sentence || ' (' || label || ' ' || detail || ').' END
$$;

CREATE FUNCTION "NUVRA"."PKG_ERRO.MENSAGEM_ERRO"(mensagem text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    found_code text[];
    code integer;
    own text;
    cut integer;
    open_at integer;
    close_at integer;
    detail text := '';
    dot integer;
BEGIN
    IF coalesce(mensagem, '') = '' THEN
        RETURN NULL;
    END IF;
    found_code := regexp_match(mensagem, 'ORA-([0-9]{5})(?![0-9])(.*)$');
    IF found_code IS NULL THEN
        RETURN mensagem;
    END IF;
    code := found_code[1]::integer;
    own := found_code[2];
    IF left(own, 1) = ':' THEN
        own := substr(own, 2);
    END IF;
    cut := strpos(own, E'\nORA-');
    IF cut > 0 THEN
        own := left(own, cut - 1);
    END IF;
    own := btrim(own, E' \t\r\n');

    open_at := strpos(own, '(');
    close_at := length(own) - strpos(reverse(own), ')') + 1;
    IF open_at > 0 AND strpos(own, ')') > 0 AND close_at > open_at + 1 THEN
        detail := btrim(replace(substr(own, open_at + 1, close_at - open_at - 1), '"', ''),
                        E' \t\r\n');
    END IF;

    CASE
        WHEN code = 1 THEN
            RETURN nuvra_engine.pkg_erro_com_detalhe(
                'Registro duplicado: já existe um registro com esta chave', 'restrição', detail);
        WHEN code IN (1400, 1407) THEN
            IF detail = '' THEN
                RETURN 'Um campo obrigatório não foi preenchido.';
            END IF;
            dot := length(detail) - strpos(reverse(detail), '.') + 1;
            IF strpos(detail, '.') = 0 THEN
                RETURN 'O campo ' || detail || ' é obrigatório e não foi preenchido.';
            END IF;
            RETURN 'O campo ' || substr(detail, dot + 1)
                || ' é obrigatório e não foi preenchido (tabela ' || left(detail, dot - 1) || ').';
        WHEN code = 2290 THEN
            RETURN nuvra_engine.pkg_erro_com_detalhe(
                'Valor não permitido: a regra de validação não foi atendida', 'regra', detail);
        WHEN code = 2291 THEN
            RETURN nuvra_engine.pkg_erro_com_detalhe(
                'Registro relacionado não encontrado: um código informado não está cadastrado',
                'restrição', detail);
        WHEN code = 2292 THEN
            RETURN nuvra_engine.pkg_erro_com_detalhe(
                'O registro não pode ser excluído porque existem registros que dependem dele',
                'restrição', detail);
        WHEN code = 54 THEN
            RETURN 'O registro está em uso por outro usuário. Aguarde e tente novamente.';
        WHEN code BETWEEN 20000 AND 20999 THEN
            RETURN nullif(own, '');
        ELSE
            RETURN mensagem;
    END CASE;
END $$;
