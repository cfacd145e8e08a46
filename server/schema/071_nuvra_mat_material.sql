-- Schema NUVRA_MAT, the material and the rows that belong to it: unit
-- conversions, equivalent units, supplier links, dated observations and the
-- history of blocks and unblocks. A material is a stock item ('M') or a
-- service ('S'); the table also holds products ('P') of older registers.
--
-- The rows that exist only for their material (conversions, equivalent
-- units, supplier links, observations, block history) go with it when it is
-- deleted; stock rows and sales products do not, so a material that still
-- has them cannot be deleted. Stamps, the initial situation, the situation
-- after a block and the change log are server effects: see the triggers file.

CREATE TABLE "NUVRA_MAT.MATERIAL" (
    CODIGO_MATERIAL                 NUMBER(10) NOT NULL,
    -- Classification. Family and group decide who may see the material.
    CODIGO_FAMILIA                  NUMBER(6) NOT NULL,
    CODIGO_GRUPO                    NUMBER(6) NOT NULL,
    CODIGO_IDENTIFICACAO            NUMBER(6),
    CODIGO_MARCA                    NUMBER(6),
    -- Upper-case text.
    NOME                            VARCHAR2(120) NOT NULL,
    -- 'M' material, 'S' service, 'P' product.
    TIPO_MATERIAL                   VARCHAR2(1) DEFAULT 'M' NOT NULL
                                    CHECK (TIPO_MATERIAL IN ('M', 'S', 'P')),
    -- 'D' unblocked; any other value counts as blocked. Changed only through
    -- the block history.
    SITUACAO                        VARCHAR2(1) DEFAULT 'D',
    XYZ                             VARCHAR2(1),
    ABC                             VARCHAR2(1),
    -- Units and stock. Stock is kept and valued in the main unit.
    CODIGO_UNIDADE_MEDIDA           VARCHAR2(6) NOT NULL,
    CODIGO_ALMOXARIFADO             NUMBER(6) NOT NULL,
    ENDERECAMENTO                   VARCHAR2(60),
    ESTOQUE_MINIMO                  NUMBER(15,4) DEFAULT 0,
    ESTOQUE_MAXIMO                  NUMBER(15,4) DEFAULT 0,
    LOTE_ECONOMICO                  NUMBER(15,4) DEFAULT 1,
    LEAD_TIME                       NUMBER(5) DEFAULT 0,
    -- 'C' by default.
    PERIODO_UTILIZACAO              VARCHAR2(1),
    AGENDAMENTO_COMPRA              NUMBER(5),
    -- 'PC' purchase process, 'DI' direct purchase, 'AM' both.
    FORMA_COMPRA                    VARCHAR2(2),
    APLICACAO_DIRETA                NUMBER(1) DEFAULT 0,
    MINIMO_PARTICIPANTE             NUMBER(3),
    PERMITIR_ALTERACAO_COMPRA       VARCHAR2(1) DEFAULT 'N',
    TEMPO_REQUISICAO_MATERIAL       NUMBER(5),
    CONTROLA_COTA_CONSUMO           NUMBER(1),
    ULTIMA_CONFERENCIA              DATE,
    -- ABC analysis figures, kept by the suite's consumption routines.
    CONSUMO_ABC                     NUMBER(18,4),
    VALOR_RELATIVO                  NUMBER(18,4),
    VALOR_ACUMULADO                 NUMBER(18,4),
    QUANTIDADE_ACUMULADA            NUMBER(18,4),
    PERC_IND_QUANTIDADE             NUMBER(9,4),
    PERC_IND_VALOR                  NUMBER(9,4),
    PER_ACU_QUANTIDADE              NUMBER(9,4),
    PER_ACU_VALOR                   NUMBER(9,4),
    -- Bar code; 'UI' internal use, '8', '12', '13', '14' for GTIN.
    CODIGO_BARRA                    VARCHAR2(20),
    PADRAO_CODIGO_BARRA             VARCHAR2(2),
    -- Prices and costs.
    PRECO_REVENDA                   NUMBER(15,4),
    PRECO_VISTA                     NUMBER(15,4) DEFAULT 0,
    PRECO_PRAZO                     NUMBER(15,4) DEFAULT 0,
    PRECO_ATACADO                   NUMBER(15,4) DEFAULT 0,
    -- Last purchase value used until purchases are recorded.
    CUSTO_MERCADO                   NUMBER(18,6) DEFAULT 0,
    ANTIGO_PRECO_VISTA              NUMBER(15,4),
    ANTIGO_PRECO_PRAZO              NUMBER(15,4),
    ANTIGO_PRECO_ATACADO            NUMBER(15,4),
    ANTIGO_CUSTO_MERCADO            NUMBER(18,6),
    -- Fiscal data.
    CLASSIFICACAO_FISCAL            VARCHAR2(20),
    ID_CLASSIFICACAO_FISCAL         NUMBER(10),
    NCM                             VARCHAR2(10),
    CODIGO_SITUACAO_TRIBUTARIA      VARCHAR2(3),
    REDUCAO_ICMS                    NUMBER(7,4) DEFAULT 0,
    ALIQUOTA_ICMS_INTERNO           NUMBER(7,4),
    SEQUENCIAL_GRUPO_ICMS           NUMBER(10),
    ID_CLASSIF_PIS_COFINS           NUMBER(10),
    ID_CLASSIFICACAO_COFINS         NUMBER(10),
    ID_TIPO_ITEM_EFD                NUMBER(10),
    ID_GENERO_ITEM                  NUMBER(10),
    ID_CLASSIFICACAO_ITEM_NFE       NUMBER(10),
    CODIGO_EX_IPI                   VARCHAR2(3),
    -- Service list item, written as a number.
    CODIGO_LST                      NUMBER(6),
    DESTACA_IPI_BASE_CALCULO_ICMS   NUMBER(1) DEFAULT 0,
    -- Fuel: nine-digit ANP product code.
    CODIGO_PRODUTO_ANP              NUMBER(9),
    DESCRICAO_PRODUTO_ANP           VARCHAR2(95),
    ANP_PERCENTUAL_MIXGN            NUMBER(7,4),
    PAPEL_IMUNE                     NUMBER(1) DEFAULT 0,
    NUMERO_RECOPI                   VARCHAR2(20),
    -- Services.
    QUANTIDADE_SERVICO              NUMBER(15,4),
    TIPO_SERVICO                    VARCHAR2(2),
    ID_CODIGO_ATIVIDADE             NUMBER(10),
    -- Billing: 1 when the material may be sold through a sales product.
    HABILITA_FATURAMENTO            NUMBER(1) DEFAULT 0,
    TIPO_PRODUTO                    VARCHAR2(1),
    CODIGO_ANTIGO                   VARCHAR2(20),
    SEQUENCIAL_PARAMETROS           NUMBER(10),
    USUARIO_VISTO                   VARCHAR2(30),
    OBSERVACAO                      VARCHAR2(4000),
    -- Return type, protective-equipment durability ('M' per material, 'G'
    -- per group).
    TIPO_DEVOLUCAO_DEFAULT          NUMBER(10),
    DURABILIDADE_EPI                NUMBER(5) DEFAULT 0,
    TIPO_VALIDACAO_DURABILIDADE     VARCHAR2(1) DEFAULT 'M',
    -- Label data.
    ID_LAYOUT_EXP                   NUMBER(10),
    PESO_LIQUIDO                    NUMBER(15,3),
    PESO_BRUTO                      NUMBER(15,3),
    LARGURA                         NUMBER(15,2),
    UTILIZA_LOTE_VALIDADE           VARCHAR2(1) DEFAULT 'N',
    RAZAO_SOCIAL_FABRICANTE         VARCHAR2(100),
    CGC_FABRICANTE                  VARCHAR2(20),
    PAIS_ORIGEM                     VARCHAR2(60),
    COMPOSICAO1                     VARCHAR2(100),
    COMPOSICAO2                     VARCHAR2(100),
    COMPOSICAO3                     VARCHAR2(100),
    ARQUIVO1                        VARCHAR2(255),
    ARQUIVO2                        VARCHAR2(255),
    ARQUIVO3                        VARCHAR2(255),
    ARQUIVO4                        VARCHAR2(255),
    ARQUIVO5                        VARCHAR2(255),
    -- Stamps, filled by the server.
    DATA_CRIACAO                    DATE,
    USUARIO_CRIACAO                 VARCHAR2(30),
    DATA_ALTERACAO                  DATE,
    USUARIO_ALTERACAO               VARCHAR2(30),
    PRIMARY KEY (CODIGO_MATERIAL),
    FOREIGN KEY (CODIGO_FAMILIA) REFERENCES "NUVRA_MAT.FAMILIA" (CODIGO_FAMILIA),
    FOREIGN KEY (CODIGO_FAMILIA, CODIGO_GRUPO)
        REFERENCES "NUVRA_MAT.GRUPO" (CODIGO_FAMILIA, CODIGO_GRUPO),
    FOREIGN KEY (CODIGO_IDENTIFICACAO)
        REFERENCES "NUVRA_MAT.IDENTIFICACAO" (CODIGO_IDENTIFICACAO),
    FOREIGN KEY (CODIGO_MARCA) REFERENCES "NUVRA_MAT.MARCA" (CODIGO_MARCA),
    FOREIGN KEY (CODIGO_UNIDADE_MEDIDA)
        REFERENCES "NUVRA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA),
    FOREIGN KEY (CODIGO_ALMOXARIFADO)
        REFERENCES "NUVRA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO),
    FOREIGN KEY (ID_CLASSIFICACAO_FISCAL)
        REFERENCES "NUVRA_FIS.CLASSIFICACAO_FISCAL" (ID_CLASSIFICACAO_FISCAL),
    FOREIGN KEY (SEQUENCIAL_GRUPO_ICMS)
        REFERENCES "NUVRA_VEN.GRUPO_ICMS" (SEQUENCIAL_GRUPO_ICMS),
    FOREIGN KEY (ID_CLASSIF_PIS_COFINS)
        REFERENCES "NUVRA_FIS.CLASSIFICACAO_PIS_COFINS" (ID_CLASSIFICACAO_PIS_COFINS),
    FOREIGN KEY (ID_CLASSIFICACAO_COFINS)
        REFERENCES "NUVRA_FIS.CLASSIFICACAO_COFINS" (ID_CLASSIFICACAO_COFINS),
    FOREIGN KEY (ID_TIPO_ITEM_EFD)
        REFERENCES "NUVRA_FIS.TIPO_ITEM_EFD" (ID_TIPO_ITEM_EFD),
    FOREIGN KEY (ID_GENERO_ITEM)
        REFERENCES "NUVRA_FIS.GENERO_ITEM" (ID_GENERO_ITEM),
    FOREIGN KEY (ID_CLASSIFICACAO_ITEM_NFE)
        REFERENCES "NUVRA_FIS.CLASSIFICACAO_ITEM_NFE" (ID_CLASSIFICACAO_ITEM_NFE),
    FOREIGN KEY (TIPO_DEVOLUCAO_DEFAULT)
        REFERENCES "NUVRA_MAT.TIPO_DEVOLUCAO" (ID_TIPO_DEVOLUCAO),
    FOREIGN KEY (ID_LAYOUT_EXP) REFERENCES "NUVRA_VEN.LAYOUT_EXP" (ID_LAYOUT_EXP)
);

-- Searched by name, family and group in the materials list; the code too,
-- so that the list's order (family, group, code) is read off the index, page
-- by page, rather than sorted whole.
CREATE INDEX "NUVRA_MAT.IX_MATERIAL_FAMILIA_GRUPO"
    ON "NUVRA_MAT.MATERIAL" (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_MATERIAL);
CREATE INDEX "NUVRA_MAT.IX_MATERIAL_NOME" ON "NUVRA_MAT.MATERIAL" (NOME);

-- Purchase units of a material with their factor to the main unit; at most
-- one of a material's rows is the default purchase unit.
CREATE TABLE "NUVRA_MAT.CONVERSAO_UNIDADE" (
    CODIGO_MATERIAL             NUMBER(10) NOT NULL,
    UNIDADE_MEDIDA_CONVERSAO    VARCHAR2(6) NOT NULL,
    FATOR_CONVERSAO             NUMBER(18,6) DEFAULT 0 NOT NULL,
    UNIDADE_DEFAULT             NUMBER(1) DEFAULT 0 NOT NULL
                                CHECK (UNIDADE_DEFAULT IN (0, 1)),
    PRIMARY KEY (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO),
    FOREIGN KEY (CODIGO_MATERIAL) REFERENCES "NUVRA_MAT.MATERIAL" (CODIGO_MATERIAL)
        ON DELETE CASCADE,
    FOREIGN KEY (UNIDADE_MEDIDA_CONVERSAO)
        REFERENCES "NUVRA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA)
);

-- A partial unique index keeps a second default out even when two sessions
-- race past the register's own check.
CREATE UNIQUE INDEX "NUVRA_MAT.UX_CONVERSAO_UNIDADE_DEFAULT"
    ON "NUVRA_MAT.CONVERSAO_UNIDADE" (CODIGO_MATERIAL)
    WHERE UNIDADE_DEFAULT = 1;

CREATE TABLE "NUVRA_MAT.UNIDADE_EQUIVALENTE" (
    ID_UNIDADE_EQUIVALENTE      NUMBER(10) NOT NULL,
    CODIGO_MATERIAL             NUMBER(10) NOT NULL,
    CODIGO_UNIDADE_MEDIDA       VARCHAR2(6) NOT NULL,
    FATOR_CONVERSAO             NUMBER(18,6) DEFAULT 0,
    -- 'E': 1 main unit = factor equivalent units; 'A': 1 equivalent unit =
    -- factor main units.
    METODO_CONVERSAO_UNIDADE    VARCHAR2(1) DEFAULT 'E'
                                CHECK (METODO_CONVERSAO_UNIDADE IN ('E', 'A')),
    PRIMARY KEY (ID_UNIDADE_EQUIVALENTE),
    FOREIGN KEY (CODIGO_MATERIAL) REFERENCES "NUVRA_MAT.MATERIAL" (CODIGO_MATERIAL)
        ON DELETE CASCADE,
    FOREIGN KEY (CODIGO_UNIDADE_MEDIDA)
        REFERENCES "NUVRA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA)
);

CREATE INDEX "NUVRA_MAT.IX_UNIDADE_EQUIVALENTE_MATERIAL"
    ON "NUVRA_MAT.UNIDADE_EQUIVALENTE" (CODIGO_MATERIAL);

-- A supplier may hold the same material under several of its own codes, but
-- not twice under one code.
CREATE TABLE "NUVRA_MAT.MATERIAL_FORNECEDOR" (
    SEQUENCIAL_MATERIAL_FORNECEDOR  NUMBER(10) NOT NULL,
    CODIGO_FORNECEDOR               NUMBER(10) NOT NULL,
    CODIGO_MATERIAL                 NUMBER(10) NOT NULL,
    -- The supplier's description and unit of the material.
    DESCRICAO                       VARCHAR2(200),
    CODIGO_UNIDADE_MEDIDA           VARCHAR2(6),
    -- The supplier's or maker's code; starts as the material's own code.
    CODIGO_MATERIAL_FORNECEDOR      VARCHAR2(60),
    CATEGORIA                       VARCHAR2(60),
    SUBCATEGORIA                    VARCHAR2(60),
    GRUPO                           VARCHAR2(60),
    SUBGRUPO                        VARCHAR2(60),
    PRIMARY KEY (SEQUENCIAL_MATERIAL_FORNECEDOR),
    UNIQUE (CODIGO_MATERIAL, CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR),
    FOREIGN KEY (CODIGO_FORNECEDOR)
        REFERENCES "NUVRA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR),
    FOREIGN KEY (CODIGO_MATERIAL) REFERENCES "NUVRA_MAT.MATERIAL" (CODIGO_MATERIAL)
        ON DELETE CASCADE,
    FOREIGN KEY (CODIGO_UNIDADE_MEDIDA)
        REFERENCES "NUVRA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA)
);

CREATE TABLE "NUVRA_MAT.OBSERVACAO_MATERIAL" (
    ID_OBSERVACAO_MATERIAL  NUMBER(10) NOT NULL,
    CODIGO_MATERIAL         NUMBER(10) NOT NULL,
    -- Filled by the server when the writer leaves them empty; a copied
    -- observation keeps the date and user of its origin.
    DATA                    DATE,
    USUARIO                 VARCHAR2(30),
    OBSERVACAO              VARCHAR2(200),
    PRIMARY KEY (ID_OBSERVACAO_MATERIAL),
    FOREIGN KEY (CODIGO_MATERIAL) REFERENCES "NUVRA_MAT.MATERIAL" (CODIGO_MATERIAL)
        ON DELETE CASCADE
);

CREATE INDEX "NUVRA_MAT.IX_OBSERVACAO_MATERIAL_MATERIAL"
    ON "NUVRA_MAT.OBSERVACAO_MATERIAL" (CODIGO_MATERIAL);

-- Every block and unblock with its reason; a new row sets the material's
-- SITUACAO to its TIPO (server effect).
CREATE TABLE "NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL" (
    ID_HISTORICO_BLOQUEIO_MATERIAL  NUMBER(10) NOT NULL,
    CODIGO_MATERIAL                 NUMBER(10) NOT NULL,
    DATA                            DATE NOT NULL,
    -- The reason's text at the time of the change.
    MOTIVO                          VARCHAR2(200),
    TIPO                            VARCHAR2(1) NOT NULL CHECK (TIPO IN ('B', 'D')),
    USUARIO                         VARCHAR2(30),
    ID_MOTIVO_BLOQUEIO_MATERIAL     NUMBER(10),
    PRIMARY KEY (ID_HISTORICO_BLOQUEIO_MATERIAL),
    FOREIGN KEY (CODIGO_MATERIAL) REFERENCES "NUVRA_MAT.MATERIAL" (CODIGO_MATERIAL)
        ON DELETE CASCADE,
    FOREIGN KEY (ID_MOTIVO_BLOQUEIO_MATERIAL)
        REFERENCES "NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL" (ID_MOTIVO_BLOQUEIO_MATERIAL)
);

CREATE INDEX "NUVRA_MAT.IX_HISTORICO_BLOQUEIO_MATERIAL"
    ON "NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL" (CODIGO_MATERIAL, DATA);
