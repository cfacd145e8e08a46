-- NUVRA_VEN.PKG_PRODUTO.SETAR_PARAMETROS_INCIAIS(material) on PostgreSQL:
-- gives the columns of a material's sales products that the sales,
-- shipping and production modules own their starting values, only where
-- they are still empty (running it again changes nothing), and gives each
-- product without a production description one in language 1 (Portuguese).
-- An unknown material raises ORA-20001; one without products has nothing
-- to set up.

CREATE FUNCTION "NUVRA_VEN"."PKG_PRODUTO.SETAR_PARAMETROS_INCIAIS"(material numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    cash_price numeric;
    market_cost numeric;
BEGIN
    IF material IS NULL THEN
        RAISE EXCEPTION 'ORA-20001: Informe o código do material.';
    END IF;
    SELECT "PRECO_VISTA", "CUSTO_MERCADO" INTO cash_price, market_cost
      FROM "NUVRA_MAT"."MATERIAL" WHERE "CODIGO_MATERIAL" = trunc(material);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'ORA-20001: Material % não cadastrado.', trunc(material);
    END IF;
    UPDATE "NUVRA_VEN"."PRODUTO" SET
        "PRECO_VENDA" = coalesce("PRECO_VENDA", cash_price, 0),
        "CUSTO_PRECO_VENDA" = coalesce("CUSTO_PRECO_VENDA", market_cost, 0),
        "ALTERADO" = coalesce("ALTERADO", 0),
        "ALTERADO2" = coalesce("ALTERADO2", 0),
        "FORMA_EXPEDICAO" = coalesce("FORMA_EXPEDICAO", "FORMA_EXPEDICAO_PADRAO", 'L'),
        "PERMITE_QUARTEIO" = coalesce("PERMITE_QUARTEIO", 0),
        "PERMITE_CORTE_MENOR" = coalesce("PERMITE_CORTE_MENOR", 0),
        "PERMITE_TENDAL" = coalesce("PERMITE_TENDAL", 0),
        "QUARTO_TRASEIRO" = coalesce("QUARTO_TRASEIRO", 0),
        "UTILIZA_ATUALIZACAO_ETQ_RECP" = coalesce("UTILIZA_ATUALIZACAO_ETQ_RECP", 0),
        "TARA_BALANCIM" = coalesce("TARA_BALANCIM", 0),
        "UTILIZA_PRE_PESAGEM" = coalesce("UTILIZA_PRE_PESAGEM", 0),
        "MULTIPLAS_ETQ_EXPEDICAO_IMP" = coalesce("MULTIPLAS_ETQ_EXPEDICAO_IMP", 0),
        "INF_PESO_BRUTO_FECHA_ROMANEIO" = coalesce("INF_PESO_BRUTO_FECHA_ROMANEIO", 0),
        "CALCULA_VALIDADE_SOBRE" = coalesce("CALCULA_VALIDADE_SOBRE", 'P'),
        "DESCRICAO_ETIQUETA" = coalesce("DESCRICAO_ETIQUETA", "DESCRICAO")
     WHERE "CODIGO_MATERIAL" = trunc(material);
    INSERT INTO "NUVRA_VEN"."PRODUTO_PCP"
        ("ID_PRODUTO_PCP", "SEQUENCIAL_PRODUTO", "ID_IDIOMA", "DESCRICAO", "DESCRICAO_MINISTERIO")
    SELECT nextval('"NUVRA_VEN"."SQ_PRODUTO_PCP"'), P."SEQUENCIAL_PRODUTO", 1,
           P."DESCRICAO", P."DESCRICAO_MINISTERIO"
      FROM (SELECT * FROM "NUVRA_VEN"."PRODUTO" P0
             WHERE P0."CODIGO_MATERIAL" = trunc(material)
               AND NOT EXISTS (SELECT 1 FROM "NUVRA_VEN"."PRODUTO_PCP" PCP
                                WHERE PCP."SEQUENCIAL_PRODUTO" = P0."SEQUENCIAL_PRODUTO")
             ORDER BY P0."SEQUENCIAL_PRODUTO") P;
END $$;
