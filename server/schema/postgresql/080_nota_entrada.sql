-- NUVRA_MAT figures of an incoming invoice that its print shows, on
-- PostgreSQL as on the embedded engine (argument: SEQUENCIAL_NOTA_ENTRADA;
-- an unknown invoice gives null):
--
-- - F_NATUREZA_OPERACAO: the invoice's nature of operation, else its
--   category's return nature; NATUREZA_DEVOLUCAO: the other way round;
-- - F_BASE_ICMS, F_VALOR_ICMS, F_VALOR_IPI: sums over the items. An item's
--   stored base and values win; a missing one is computed from the item's
--   total and rate (an item with an ICMS rate is taxed on its whole total),
--   rounded to cents per item as the invoice states them;
-- - F_ALIQUOTA_ICMS: the ICMS rate of the taxed items when they share one,
--   else the effective rate (ICMS value / base, in percent, two decimals);
--   0 without taxed items.

-- Each item's figures; no rows for an unknown invoice, one row with null
-- figures for an invoice without items.
CREATE OR REPLACE FUNCTION nuvra_engine.impostos_nota_entrada(nota numeric)
RETURNS TABLE (base_icms numeric, valor_icms numeric, valor_ipi numeric, aliquota_icms numeric)
LANGUAGE sql STABLE AS $$
    SELECT T.base_icms,
           coalesce(I."VALOR_ICMS",
                    CASE WHEN I."ICMS" > 0 THEN round(T.base_icms * I."ICMS" / 100, 2) END, 0),
           coalesce(I."VALOR_IPI", round(I."VALOR_TOTAL" * I."IPI" / 100, 2), 0),
           CASE WHEN I."ICMS" > 0 THEN I."ICMS" END
      FROM "NUVRA_MAT"."NOTA_ENTRADA" N
      LEFT JOIN "NUVRA_MAT"."ITEM_ENTRADA" I
             ON I."SEQUENCIAL_NOTA_ENTRADA" = N."SEQUENCIAL_NOTA_ENTRADA"
      LEFT JOIN LATERAL (
           SELECT coalesce(I."BASE_ICMS",
                           CASE WHEN I."ICMS" > 0 THEN coalesce(I."VALOR_TOTAL", 0) END,
                           0) AS base_icms) T ON true
     WHERE N."SEQUENCIAL_NOTA_ENTRADA" = trunc(nota)
$$;

CREATE FUNCTION "NUVRA_MAT"."F_BASE_ICMS"(nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT round(sum(base_icms), 2) FROM nuvra_engine.impostos_nota_entrada(nota)
$$;

CREATE FUNCTION "NUVRA_MAT"."F_VALOR_ICMS"(nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT round(sum(valor_icms), 2) FROM nuvra_engine.impostos_nota_entrada(nota)
$$;

CREATE FUNCTION "NUVRA_MAT"."F_VALOR_IPI"(nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT round(sum(valor_ipi), 2) FROM nuvra_engine.impostos_nota_entrada(nota)
$$;

CREATE FUNCTION "NUVRA_MAT"."F_ALIQUOTA_ICMS"(nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
           WHEN count(*) = 0 THEN NULL
           WHEN count(DISTINCT aliquota_icms) = 1 THEN min(aliquota_icms)
           WHEN coalesce(sum(base_icms) FILTER (WHERE aliquota_icms IS NOT NULL), 0) <= 0 THEN 0
           ELSE round(sum(valor_icms) FILTER (WHERE aliquota_icms IS NOT NULL)
                      / sum(base_icms) FILTER (WHERE aliquota_icms IS NOT NULL) * 100, 2)
           END
      FROM nuvra_engine.impostos_nota_entrada(nota)
$$;

CREATE OR REPLACE FUNCTION nuvra_engine.naturezas_nota_entrada(nota numeric)
RETURNS TABLE (natureza text, devolucao text) LANGUAGE sql STABLE AS $$
    SELECT nullif(N."CODIGO_NATUREZA_OPERACAO", ''), nullif(C."CODIGO_NATUREZA_DEVOLUCAO", '')
      FROM "NUVRA_MAT"."NOTA_ENTRADA" N
      LEFT JOIN "NUVRA_MAT"."CATEGORIA_NOTA_ENTRADA" C
             ON C."SEQUENCIAL_CATEGORIA_ENTRADA" = N."SEQUENCIAL_CATEGORIA_ENTRADA"
     WHERE N."SEQUENCIAL_NOTA_ENTRADA" = trunc(nota)
$$;

CREATE FUNCTION "NUVRA_MAT"."F_NATUREZA_OPERACAO"(nota numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(natureza, devolucao) FROM nuvra_engine.naturezas_nota_entrada(nota)
$$;

CREATE FUNCTION "NUVRA_MAT"."NATUREZA_DEVOLUCAO"(nota numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(devolucao, natureza) FROM nuvra_engine.naturezas_nota_entrada(nota)
$$;
