-- Schema NUVRA_VEN, registers: those of the sales side that materials,
-- families and invoices point at: entities (the persons and firms
-- behind suppliers and clients), carriers, product lines, ICMS groups, label
-- layouts and the sales parameters of each company. The sales product and
-- its child tables point at materials and come after the materials schema.

CREATE TABLE "NUVRA_VEN.ENTIDADE" (
    ID_ENTIDADE         NUMBER(10) NOT NULL,
    CODIGO_ENTIDADE     NUMBER(10) NOT NULL,
    -- 'F' person, 'J' firm.
    TIPO_ENTIDADE       VARCHAR2(1),
    NOME                VARCHAR2(100) NOT NULL,
    -- Digits with or without the punctuation; the prints strip it.
    CPF_CNPJ            VARCHAR2(20),
    RG_INSCRICAO        VARCHAR2(20),
    ENDERECO            VARCHAR2(100),
    NUMERO              VARCHAR2(10),
    BAIRRO              VARCHAR2(60),
    CIDADE              VARCHAR2(60),
    CEP                 VARCHAR2(8),
    UF                  VARCHAR2(2),
    FONE                VARCHAR2(20),
    REGIME_ESPECIAL     VARCHAR2(60),
    PRIMARY KEY (ID_ENTIDADE),
    UNIQUE (CODIGO_ENTIDADE)
);

CREATE TABLE "NUVRA_VEN.TRANSPORTADORA" (
    SEQUENCIAL_TRANSPORTADORA   NUMBER(10) NOT NULL,
    -- 'PROPRIO' marks the plant's own transport (freight type 1 on prints).
    RAZAO_SOCIAL        VARCHAR2(100) NOT NULL,
    CGC                 VARCHAR2(20),
    INSCRICAO_ESTADUAL  VARCHAR2(20),
    ENDERECO            VARCHAR2(100),
    NUMERO              VARCHAR2(10),
    BAIRRO              VARCHAR2(60),
    CIDADE              VARCHAR2(60),
    UF                  VARCHAR2(2),
    PLACA_VEICULO       VARCHAR2(10),
    PRIMARY KEY (SEQUENCIAL_TRANSPORTADORA)
);

CREATE TABLE "NUVRA_VEN.LINHA" (
    SEQUENCIAL_LINHA    NUMBER(10) NOT NULL,
    CODIGO_LINHA        NUMBER(6) NOT NULL,
    DESCRICAO           VARCHAR2(60),
    PRIMARY KEY (SEQUENCIAL_LINHA),
    UNIQUE (CODIGO_LINHA)
);

CREATE TABLE "NUVRA_VEN.GRUPO_ICMS" (
    SEQUENCIAL_GRUPO_ICMS   NUMBER(10) NOT NULL,
    CODIGO_GRUPO_ICMS       NUMBER(6) NOT NULL,
    DESCRICAO               VARCHAR2(60),
    PRIMARY KEY (SEQUENCIAL_GRUPO_ICMS),
    UNIQUE (CODIGO_GRUPO_ICMS)
);

CREATE TABLE "NUVRA_VEN.LAYOUT_EXP" (
    ID_LAYOUT_EXP       NUMBER(10) NOT NULL,
    DESCRICAO           VARCHAR2(100),
    CODIGO_EMPRESA      NUMBER(4),
    -- 1 active; an inactive layout refuses the save of a material using it.
    ATIVO               NUMBER(1) DEFAULT 1 NOT NULL,
    PRIMARY KEY (ID_LAYOUT_EXP),
    FOREIGN KEY (CODIGO_EMPRESA) REFERENCES "NUVRA_FIS.EMPRESA" (CODIGO_EMPRESA)
);

-- Sales parameters of a company, as far as the invoice prints read them.
CREATE TABLE "NUVRA_VEN.PARAMETROS" (
    CODIGO_EMPRESA          NUMBER(4) NOT NULL,
    -- 2 or 3: the print marks the form with "XX".
    IMPRIME_TIPO_NOTA       NUMBER(1),
    -- 1: invoice numbers run per species and series below, not over all
    -- 'NF' invoices of the company.
    CONTROLA_NUMERACAO_NOTA NUMBER(1),
    ESPECIE_NOTA_ENTRADA    VARCHAR2(5),
    SERIE_NOTA_ENTRADA      VARCHAR2(5),
    PRIMARY KEY (CODIGO_EMPRESA),
    FOREIGN KEY (CODIGO_EMPRESA) REFERENCES "NUVRA_FIS.EMPRESA" (CODIGO_EMPRESA)
);
