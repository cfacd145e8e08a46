-- Schema NUVRA_FIS: companies and the fiscal registers that materials and
-- sales products point at (fiscal classification with its NCM, PIS/COFINS
-- classes, the EFD item type, genre and NF-e classification, tax situations),
-- and the list of accounting inconsistencies that the server's accounting
-- package records when an online posting fails. These are registers of other
-- modules of the suite: the materials module reads them and never writes them,
-- except the inconsistency list, which it empties.
-- Each register keys on a surrogate id and keeps its business code unique,
-- because materials store the id while screens show and type the code.

CREATE TABLE "NUVRA_FIS.EMPRESA" (
    CODIGO_EMPRESA      NUMBER(4) NOT NULL,
    RAZAO_SOCIAL        VARCHAR2(100) NOT NULL,
    NOME_FANTASIA       VARCHAR2(60),
    CNPJ                VARCHAR2(14),
    -- Bitmap shown on reports.
    LOGOTIPO            BLOB,
    PRIMARY KEY (CODIGO_EMPRESA)
);

CREATE TABLE "NUVRA_FIS.CLASSIFICACAO_FISCAL" (
    ID_CLASSIFICACAO_FISCAL NUMBER(10) NOT NULL,
    CODIGO_CLASSIFICACAO    VARCHAR2(20) NOT NULL,
    CODIGO_NCM              VARCHAR2(10),
    DESCRICAO               VARCHAR2(4000),
    PRIMARY KEY (ID_CLASSIFICACAO_FISCAL),
    UNIQUE (CODIGO_CLASSIFICACAO)
);

CREATE TABLE "NUVRA_FIS.CLASSIFICACAO_PIS_COFINS" (
    ID_CLASSIFICACAO_PIS_COFINS NUMBER(10) NOT NULL,
    CODIGO_PIS_COFINS           VARCHAR2(10) NOT NULL,
    DESCRICAO                   VARCHAR2(200),
    PRIMARY KEY (ID_CLASSIFICACAO_PIS_COFINS),
    UNIQUE (CODIGO_PIS_COFINS)
);

CREATE TABLE "NUVRA_FIS.CLASSIFICACAO_COFINS" (
    ID_CLASSIFICACAO_COFINS NUMBER(10) NOT NULL,
    CODIGO                  VARCHAR2(10) NOT NULL,
    DESCRICAO               VARCHAR2(200),
    PRIMARY KEY (ID_CLASSIFICACAO_COFINS),
    UNIQUE (CODIGO)
);

CREATE TABLE "NUVRA_FIS.TIPO_ITEM_EFD" (
    ID_TIPO_ITEM_EFD    NUMBER(10) NOT NULL,
    -- Two-digit text code ('00' .. '99'); the NCM rule tests '07'..'10', '99'.
    CODIGO_TIPO_EFD     VARCHAR2(2) NOT NULL,
    DESCRICAO           VARCHAR2(200),
    PRIMARY KEY (ID_TIPO_ITEM_EFD),
    UNIQUE (CODIGO_TIPO_EFD)
);

CREATE TABLE "NUVRA_FIS.GENERO_ITEM" (
    ID_GENERO_ITEM      NUMBER(10) NOT NULL,
    CODIGO              VARCHAR2(10) NOT NULL,
    DESCRICAO           VARCHAR2(1000),
    PRIMARY KEY (ID_GENERO_ITEM),
    UNIQUE (CODIGO)
);

CREATE TABLE "NUVRA_FIS.CLASSIFICACAO_ITEM_NFE" (
    ID_CLASSIFICACAO_ITEM_NFE   NUMBER(10) NOT NULL,
    CODIGO                      VARCHAR2(10) NOT NULL,
    DESCRICAO                   VARCHAR2(1000),
    PRIMARY KEY (ID_CLASSIFICACAO_ITEM_NFE),
    UNIQUE (CODIGO)
);

CREATE TABLE "NUVRA_FIS.SITUACAO_TRIBUTARIA" (
    CODIGO_SITUACAO_TRIBUTARIA  VARCHAR2(3) NOT NULL,
    DESCRICAO                   VARCHAR2(200),
    PRIMARY KEY (CODIGO_SITUACAO_TRIBUTARIA)
);

-- Filled by the accounting package's server function after a failed online
-- posting and emptied once the user has seen the list; rows are numbered by
-- the row id because the package writes them without a sequence.
CREATE TABLE "NUVRA_FIS.INCONSISTENCIA_CONTABILIZACAO" (
    ID_INCONSISTENCIA_CONTABILIZACAO INTEGER PRIMARY KEY,
    CODIGO_EMPRESA      NUMBER(4),
    DATA                DATE,
    CHAVE               VARCHAR2(100),
    ESPECIE             VARCHAR2(30),
    DOCUMENTO           VARCHAR2(60),
    DESCRICAO_ERRO      CLOB
);
