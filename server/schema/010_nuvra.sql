-- Schema NUVRA: the installation's configuration row and the field change log.
-- The configuration holds the switches and code ranges the materials register
-- reads column by column; the change log is filled by the server (see the
-- triggers file) whoever changes a material, so it carries no foreign key:
-- it outlives the rows it describes and serves any table of the suite.
-- NUVRA.NUVRA_SESSION is not here: the engine makes it per connection.

CREATE TABLE "NUVRA.CONFIG_NUVRA" (
    -- One row per installation; the check keeps a second one out, because
    -- every reader takes "the" row without a condition.
    ID_CONFIG_NUVRA                 NUMBER(1) DEFAULT 1 NOT NULL
                                    CHECK (ID_CONFIG_NUVRA = 1),
    ATIVA_CAD_PRODUTO_SUPRIMENTO    NUMBER(1) DEFAULT 0 NOT NULL,
    FAIXA_NUMERICA_ATIVAR           NUMBER(1) DEFAULT 0 NOT NULL,
    FAIXA_NUMERICA_SUPRIMENTO_INI   NUMBER(10),
    FAIXA_NUMERICA_SUPRIMENTO_FIM   NUMBER(10),
    FAIXA_NUMERICA_SERVICO_INI      NUMBER(10),
    FAIXA_NUMERICA_SERVICO_FIM      NUMBER(10),
    -- 'T' NCM always required, 'O' required unless the EFD type exempts it.
    OBRIGATORIO_NCM                 VARCHAR2(1),
    PRIMARY KEY (ID_CONFIG_NUVRA)
);

CREATE TABLE "NUVRA.PARAMETRO_LOG" (
    -- Written by triggers, which cannot draw from a sequence: the row id
    -- numbers the entries.
    ID_PARAMETRO_LOG    INTEGER PRIMARY KEY,
    -- Full name of the logged table, e.g. 'NUVRA_MAT.MATERIAL'.
    NOME_TABELA         VARCHAR2(61) NOT NULL,
    -- Key of the logged row as text; readers bind the key as text.
    CHAVE_TABELA        VARCHAR2(200) NOT NULL,
    NOME_CAMPO          VARCHAR2(30) NOT NULL,
    VALOR_ANTERIOR      VARCHAR2(4000),
    VALOR_ATUAL         VARCHAR2(4000),
    DATA_ALTERACAO      DATE NOT NULL,
    USUARIO             VARCHAR2(30)
);

CREATE INDEX "NUVRA.IX_PARAMETRO_LOG_CHAVE"
    ON "NUVRA.PARAMETRO_LOG" (NOME_TABELA, CHAVE_TABELA, DATA_ALTERACAO);
