-- Schema NUVRA_MAT, registers: units, identifications, brands, warehouses
-- with their storage addresses and cold rooms, families and their groups
-- (with the users allowed to maintain each group and the suppliers that serve
-- it), suppliers, return types, block reasons, states, operation natures and
-- invoice categories. Materials, stock and invoices, which point at these,
-- follow in the next files.
--
-- Families carry defaults that are copied into new materials. The family
-- register stores 0 for "none" in several default columns (a line code that
-- is not found is saved as line 0, a warehouse code 0 passes unchecked), so
-- only the family columns that the register clears when a code is not found
-- carry foreign keys.

CREATE TABLE "NUVRA_MAT.UNIDADE_MEDIDA" (
    -- Upper-case code, e.g. 'KG', 'CX', 'UN'.
    CODIGO_UNIDADE_MEDIDA   VARCHAR2(6) NOT NULL,
    DESCRICAO               VARCHAR2(60) NOT NULL,
    PRIMARY KEY (CODIGO_UNIDADE_MEDIDA)
);

CREATE TABLE "NUVRA_MAT.IDENTIFICACAO" (
    CODIGO_IDENTIFICACAO    NUMBER(6) NOT NULL,
    DESCRICAO               VARCHAR2(60) NOT NULL,
    PRIMARY KEY (CODIGO_IDENTIFICACAO)
);

CREATE TABLE "NUVRA_MAT.MARCA" (
    CODIGO_MARCA        NUMBER(6) NOT NULL,
    DESCRICAO           VARCHAR2(60) NOT NULL,
    PRIMARY KEY (CODIGO_MARCA)
);

CREATE TABLE "NUVRA_MAT.ALMOXARIFADO" (
    CODIGO_ALMOXARIFADO NUMBER(6) NOT NULL,
    NOME                VARCHAR2(60) NOT NULL,
    -- A user sees a warehouse only when he may work for its company.
    CODIGO_EMPRESA      NUMBER(4) NOT NULL,
    -- Inactive warehouses stay readable by code but leave the searches.
    ATIVO               NUMBER(1) DEFAULT 1 NOT NULL,
    PRIMARY KEY (CODIGO_ALMOXARIFADO),
    FOREIGN KEY (CODIGO_EMPRESA) REFERENCES "NUVRA_FIS.EMPRESA" (CODIGO_EMPRESA)
);

CREATE TABLE "NUVRA_MAT.ENDERECO_ALMOXARIFADO" (
    ID_ENDERECO_ALMOXARIFADO    NUMBER(10) NOT NULL,
    CODIGO_ALMOXARIFADO         NUMBER(6) NOT NULL,
    -- The address as the user types it; looked up by text within the
    -- warehouse, hence unique there.
    DESCRICAO                   VARCHAR2(60) NOT NULL,
    -- Short search code shown with a product's address.
    BUSCA                       VARCHAR2(20),
    -- Null counts as active.
    ATIVO                       NUMBER(1),
    PRIMARY KEY (ID_ENDERECO_ALMOXARIFADO),
    UNIQUE (CODIGO_ALMOXARIFADO, DESCRICAO),
    FOREIGN KEY (CODIGO_ALMOXARIFADO)
        REFERENCES "NUVRA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO)
);

CREATE TABLE "NUVRA_MAT.CAMARA" (
    ID_CAMARA           NUMBER(10) NOT NULL,
    CODIGO_CAMARA       VARCHAR2(10) NOT NULL,
    DESCRICAO           VARCHAR2(60),
    CODIGO_ALMOXARIFADO NUMBER(6),
    PRIMARY KEY (ID_CAMARA),
    FOREIGN KEY (CODIGO_ALMOXARIFADO)
        REFERENCES "NUVRA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO)
);

CREATE TABLE "NUVRA_MAT.FAMILIA" (
    CODIGO_FAMILIA              NUMBER(6) NOT NULL,
    NOME                        VARCHAR2(60) NOT NULL,
    CODIGO_IDENTIFICACAO        NUMBER(6),
    CODIGO_MARCA                NUMBER(6),
    CODIGO_UNIDADE_MEDIDA       VARCHAR2(6),
    CODIGO_ALMOXARIFADO         NUMBER(6),
    LEAD_TIME                   NUMBER(5) DEFAULT 0,
    -- 'PC' purchase process, 'DI' direct purchase, 'A' both.
    FORMA_COMPRA                VARCHAR2(2) DEFAULT 'PC',
    CLASSIFICACAO_XYZ           VARCHAR2(1) DEFAULT 'X',
    APLICACAO_DIRETA            NUMBER(1) DEFAULT 0,
    ID_TIPO_ITEM_EFD            NUMBER(10),
    SEQUENCIAL_LINHA            NUMBER(10),
    SEQUENCIAL_GRUPO_ICMS       NUMBER(10),
    ESPECIE_VOLUME              VARCHAR2(20),
    IMPRIME_INVENTARIO          NUMBER(1) DEFAULT 1,
    LOTE_VALIDADE_COMPRA        NUMBER(1) DEFAULT 0,
    METODO_CONVERSAO_UNIDADE    VARCHAR2(1) DEFAULT 'E',
    UTILIZA_PRODUTO             NUMBER(1) DEFAULT 0,
    OBRIGATORIO_CONTROLE_COTA   NUMBER(1) DEFAULT 0,
    -- Kind given to the sales products of the family's materials.
    TIPO_PRODUTO                VARCHAR2(1),
    MARGEM_VENDA                NUMBER(7,4),
    PRIMARY KEY (CODIGO_FAMILIA),
    FOREIGN KEY (ID_TIPO_ITEM_EFD)
        REFERENCES "NUVRA_FIS.TIPO_ITEM_EFD" (ID_TIPO_ITEM_EFD),
    FOREIGN KEY (SEQUENCIAL_GRUPO_ICMS)
        REFERENCES "NUVRA_VEN.GRUPO_ICMS" (SEQUENCIAL_GRUPO_ICMS)
);

CREATE TABLE "NUVRA_MAT.GRUPO" (
    CODIGO_FAMILIA      NUMBER(6) NOT NULL,
    CODIGO_GRUPO        NUMBER(6) NOT NULL,
    NOME                VARCHAR2(60) NOT NULL,
    -- Materials may not be saved into an inactive group.
    ATIVO               NUMBER(1) DEFAULT 1 NOT NULL,
    -- Durability of protective equipment when a material validates it per
    -- group (TIPO_VALIDACAO_DURABILIDADE 'G').
    DURABILIDADE_EPI    NUMBER(5),
    PRIMARY KEY (CODIGO_FAMILIA, CODIGO_GRUPO),
    FOREIGN KEY (CODIGO_FAMILIA) REFERENCES "NUVRA_MAT.FAMILIA" (CODIGO_FAMILIA)
);

-- Which users maintain which family groups. The materials list shows a user
-- only the materials of groups where he has MANUTENCAO = 1.
CREATE TABLE "NUVRA_MAT.GRUPO_USUARIO" (
    USUARIO             VARCHAR2(30) NOT NULL,
    CODIGO_FAMILIA      NUMBER(6) NOT NULL,
    CODIGO_GRUPO        NUMBER(6) NOT NULL,
    MANUTENCAO          NUMBER(1) DEFAULT 1 NOT NULL,
    PRIMARY KEY (USUARIO, CODIGO_FAMILIA, CODIGO_GRUPO),
    FOREIGN KEY (USUARIO) REFERENCES "NUVRA.USUARIO" (USUARIO)
        ON DELETE CASCADE,
    FOREIGN KEY (CODIGO_FAMILIA, CODIGO_GRUPO)
        REFERENCES "NUVRA_MAT.GRUPO" (CODIGO_FAMILIA, CODIGO_GRUPO)
        ON DELETE CASCADE
);

CREATE TABLE "NUVRA_MAT.FORNECEDOR" (
    CODIGO_FORNECEDOR   NUMBER(10) NOT NULL,
    -- The invoice prints reach the supplier's address through its entity.
    ID_ENTIDADE         NUMBER(10) NOT NULL,
    RAZAO_SOCIAL        VARCHAR2(100) NOT NULL,
    NOME_FANTASIA       VARCHAR2(60),
    CGC                 VARCHAR2(20),
    ATIVO               NUMBER(1) DEFAULT 1 NOT NULL,
    PRIMARY KEY (CODIGO_FORNECEDOR),
    FOREIGN KEY (ID_ENTIDADE) REFERENCES "NUVRA_VEN.ENTIDADE" (ID_ENTIDADE)
);

-- Suppliers that serve a family group; a new material of the group is
-- linked to each of them at its first save.
CREATE TABLE "NUVRA_MAT.GRUPO_FORNECEDOR" (
    CODIGO_FAMILIA      NUMBER(6) NOT NULL,
    CODIGO_GRUPO        NUMBER(6) NOT NULL,
    CODIGO_FORNECEDOR   NUMBER(10) NOT NULL,
    PRIMARY KEY (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_FORNECEDOR),
    FOREIGN KEY (CODIGO_FAMILIA, CODIGO_GRUPO)
        REFERENCES "NUVRA_MAT.GRUPO" (CODIGO_FAMILIA, CODIGO_GRUPO)
        ON DELETE CASCADE,
    FOREIGN KEY (CODIGO_FORNECEDOR)
        REFERENCES "NUVRA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR)
        ON DELETE CASCADE
);

-- Return types are kept per company under a code typed by the user; the
-- material stores the surrogate id.
CREATE TABLE "NUVRA_MAT.TIPO_DEVOLUCAO" (
    ID_TIPO_DEVOLUCAO       NUMBER(10) NOT NULL,
    CODIGO_EMPRESA          NUMBER(4) NOT NULL,
    CODIGO_TIPO_DEVOLUCAO   NUMBER(6) NOT NULL,
    DESCRICAO               VARCHAR2(60),
    PRIMARY KEY (ID_TIPO_DEVOLUCAO),
    UNIQUE (CODIGO_EMPRESA, CODIGO_TIPO_DEVOLUCAO),
    FOREIGN KEY (CODIGO_EMPRESA) REFERENCES "NUVRA_FIS.EMPRESA" (CODIGO_EMPRESA)
);

CREATE TABLE "NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL" (
    ID_MOTIVO_BLOQUEIO_MATERIAL NUMBER(10) NOT NULL,
    DESCRICAO                   VARCHAR2(200) NOT NULL,
    -- The block history copies this letter, and the server copies it on
    -- into the material's SITUACAO.
    TIPO                        VARCHAR2(1) NOT NULL CHECK (TIPO IN ('B', 'D')),
    ATIVO                       NUMBER(1) DEFAULT 1 NOT NULL,
    PRIMARY KEY (ID_MOTIVO_BLOQUEIO_MATERIAL)
);

CREATE TABLE "NUVRA_MAT.ESTADO" (
    UF                  VARCHAR2(2) NOT NULL,
    NOME                VARCHAR2(60),
    ALIQUOTA_ICMS       NUMBER(7,4),
    PRIMARY KEY (UF)
);

CREATE TABLE "NUVRA_MAT.NATUREZA_OPERACAO" (
    -- Fiscal operation code (CFOP) as printed, e.g. '1.101'.
    CODIGO_NATUREZA_OPERACAO    VARCHAR2(10) NOT NULL,
    NOME                        VARCHAR2(100) NOT NULL,
    PRIMARY KEY (CODIGO_NATUREZA_OPERACAO)
);

CREATE TABLE "NUVRA_MAT.CATEGORIA_NOTA_ENTRADA" (
    SEQUENCIAL_CATEGORIA_ENTRADA    NUMBER(10) NOT NULL,
    DESCRICAO                       VARCHAR2(100) NOT NULL,
    -- 1: invoices of this category are freight documents.
    FRETE                           NUMBER(1) DEFAULT 0,
    -- Nature printed for a return, which NATUREZA_DEVOLUCAO answers from.
    CODIGO_NATUREZA_DEVOLUCAO       VARCHAR2(10),
    PRIMARY KEY (SEQUENCIAL_CATEGORIA_ENTRADA),
    FOREIGN KEY (CODIGO_NATUREZA_DEVOLUCAO)
        REFERENCES "NUVRA_MAT.NATUREZA_OPERACAO" (CODIGO_NATUREZA_OPERACAO)
);
