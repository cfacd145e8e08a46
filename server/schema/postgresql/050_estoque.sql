-- NUVRA_MAT stock figures of a material on PostgreSQL, as the embedded
-- engine's routines give them, from the balances and movements:
--
-- - CUSTO_MEDIO(material, date, company): the average cost over the
--   company's warehouses, from each warehouse's last balance up to the date
--   (total value / total quantity). When the stock is used up, the cost of
--   the latest balance that still had stock (0 when none ever had); null
--   when there is no balance at all.
-- - ESTOQUE_ATUAL_ALMOXARIFADO(material, warehouse, date): the quantity of
--   the last balance up to the date, 0 without one.
-- - DATA_ULTIMA_ENTRADA / DATA_ULTIMA_SAIDA(material, date): the latest
--   entry / exit movement in any warehouse up to the date; null without one.
--
-- "Up to the date" takes the whole day. A null date is now; a null company
-- is the session's current one, and all companies when none is current.

CREATE FUNCTION "NUVRA_MAT"."CUSTO_MEDIO"(material numeric, data timestamp DEFAULT NULL,
                                          empresa numeric DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    until_day timestamp := date_trunc('day', coalesce(data, nuvra_engine.ora_sysdate()))
                           + interval '1 day';
    company numeric := coalesce(trunc(empresa), "NUVRA"."PKG_NUVRA.GET_EMPRESA"());
    balances integer;
    quantity numeric;
    amount numeric;
BEGIN
    IF material IS NULL THEN
        RETURN NULL;
    END IF;
    SELECT count(*), sum(S."QUANTIDADE_SALDO"), sum(S."VALOR_SALDO")
      INTO balances, quantity, amount
      FROM "NUVRA_MAT"."SALDO_ESTOQUE" S
      JOIN "NUVRA_MAT"."ALMOXARIFADO" A ON A."CODIGO_ALMOXARIFADO" = S."CODIGO_ALMOXARIFADO"
     WHERE S."CODIGO_MATERIAL" = trunc(material)
       AND (company IS NULL OR A."CODIGO_EMPRESA" = company)
       AND S."DATA_SALDO" = (SELECT max(S2."DATA_SALDO") FROM "NUVRA_MAT"."SALDO_ESTOQUE" S2
                              WHERE S2."CODIGO_MATERIAL" = S."CODIGO_MATERIAL"
                                AND S2."CODIGO_ALMOXARIFADO" = S."CODIGO_ALMOXARIFADO"
                                AND S2."DATA_SALDO" < until_day);
    IF balances = 0 THEN
        RETURN NULL;
    END IF;
    IF coalesce(quantity, 0) > 0 THEN
        RETURN coalesce(amount, 0) / quantity;
    END IF;
    SELECT S."VALOR_SALDO" / S."QUANTIDADE_SALDO" INTO amount
      FROM "NUVRA_MAT"."SALDO_ESTOQUE" S
      JOIN "NUVRA_MAT"."ALMOXARIFADO" A ON A."CODIGO_ALMOXARIFADO" = S."CODIGO_ALMOXARIFADO"
     WHERE S."CODIGO_MATERIAL" = trunc(material)
       AND (company IS NULL OR A."CODIGO_EMPRESA" = company)
       AND S."DATA_SALDO" < until_day AND S."QUANTIDADE_SALDO" > 0
     ORDER BY S."DATA_SALDO" DESC, S."CODIGO_ALMOXARIFADO"
     LIMIT 1;
    RETURN coalesce(amount, 0);
END $$;

CREATE FUNCTION "NUVRA_MAT"."ESTOQUE_ATUAL_ALMOXARIFADO"(material numeric, almoxarifado numeric,
                                                         data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN material IS NULL OR almoxarifado IS NULL THEN NULL
           ELSE coalesce((
               SELECT "QUANTIDADE_SALDO" FROM "NUVRA_MAT"."SALDO_ESTOQUE"
                WHERE "CODIGO_MATERIAL" = trunc(material)
                  AND "CODIGO_ALMOXARIFADO" = trunc(almoxarifado)
                  AND "DATA_SALDO" < date_trunc('day', coalesce(data, nuvra_engine.ora_sysdate()))
                                     + interval '1 day'
                ORDER BY "DATA_SALDO" DESC LIMIT 1), 0) END
$$;

CREATE OR REPLACE FUNCTION nuvra_engine.ultimo_movimento(material numeric, kind text, data timestamp)
RETURNS timestamp LANGUAGE sql STABLE AS $$
    SELECT max("DATA_MOVIMENTO") FROM "NUVRA_MAT"."CONTA_CORRENTE_ESTOQUE"
     WHERE "CODIGO_MATERIAL" = trunc(material) AND "TIPO_MOVIMENTO" = kind
       AND "DATA_MOVIMENTO" < date_trunc('day', coalesce(data, nuvra_engine.ora_sysdate()))
                              + interval '1 day'
$$;

CREATE FUNCTION "NUVRA_MAT"."DATA_ULTIMA_ENTRADA"(material numeric, data timestamp DEFAULT NULL)
RETURNS timestamp LANGUAGE sql STABLE AS $$
    SELECT nuvra_engine.ultimo_movimento(material, 'E', data)::timestamp(0)
$$;

CREATE FUNCTION "NUVRA_MAT"."DATA_ULTIMA_SAIDA"(material numeric, data timestamp DEFAULT NULL)
RETURNS timestamp LANGUAGE sql STABLE AS $$
    SELECT nuvra_engine.ultimo_movimento(material, 'S', data)::timestamp(0)
$$;
