-- Schema NUVRA_MAT, stock: the warehouses a material is kept in, its stock
-- movements and its balances. The register maintains the warehouse rows; the
-- movements and balances are written by the suite's stock routines and read
-- here by the server functions behind the stock page: average cost
-- (CUSTO_MEDIO, from the balances of the company's warehouses), current stock
-- of a warehouse (ESTOQUE_ATUAL_ALMOXARIFADO, the last balance up to a date)
-- and the last entry and exit dates (DATA_ULTIMA_ENTRADA / _SAIDA, from the
-- movements).
--
-- Movements and balances point at the warehouse row, so a warehouse row
-- with stock history cannot be deleted or moved to another warehouse, and a
-- material with warehouse rows cannot be deleted.

CREATE TABLE "NUVRA_MAT.ESTOQUE" (
    CODIGO_MATERIAL             NUMBER(10) NOT NULL,
    CODIGO_ALMOXARIFADO         NUMBER(6) NOT NULL,
    ID_ENDERECO_ALMOXARIFADO    NUMBER(10),
    ATIVO                       NUMBER(1) DEFAULT 1 NOT NULL,
    -- A row without a known unit does not show in the register.
    CODIGO_UNIDADE_MEDIDA       VARCHAR2(6),
    ESTOQUE_MINIMO              NUMBER(15,4) DEFAULT 0,
    ESTOQUE_MAXIMO              NUMBER(15,4) DEFAULT 0,
    CODIGO_IDENTIFICACAO        NUMBER(6),
    XYZ                         VARCHAR2(1),
    PRIMARY KEY (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO),
    FOREIGN KEY (CODIGO_MATERIAL) REFERENCES "NUVRA_MAT.MATERIAL" (CODIGO_MATERIAL),
    FOREIGN KEY (CODIGO_ALMOXARIFADO)
        REFERENCES "NUVRA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO),
    FOREIGN KEY (ID_ENDERECO_ALMOXARIFADO)
        REFERENCES "NUVRA_MAT.ENDERECO_ALMOXARIFADO" (ID_ENDERECO_ALMOXARIFADO),
    FOREIGN KEY (CODIGO_UNIDADE_MEDIDA)
        REFERENCES "NUVRA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA),
    FOREIGN KEY (CODIGO_IDENTIFICACAO)
        REFERENCES "NUVRA_MAT.IDENTIFICACAO" (CODIGO_IDENTIFICACAO)
);

CREATE TABLE "NUVRA_MAT.CONTA_CORRENTE_ESTOQUE" (
    SEQUENCIAL_CONTA_CORRENTE   NUMBER(12) NOT NULL,
    CODIGO_MATERIAL             NUMBER(10) NOT NULL,
    CODIGO_ALMOXARIFADO         NUMBER(6) NOT NULL,
    DATA_MOVIMENTO              DATE NOT NULL,
    -- 'E' entry, 'S' exit.
    TIPO_MOVIMENTO              VARCHAR2(1) NOT NULL CHECK (TIPO_MOVIMENTO IN ('E', 'S')),
    -- In the material's main unit.
    QUANTIDADE                  NUMBER(18,4) NOT NULL,
    VALOR_TOTAL                 NUMBER(18,4),
    -- Item that produced the movement (for an invoice item, its
    -- SEQUENCIAL_MATERIAL) and the number of its document.
    SEQUENCIAL_MATERIAL         NUMBER(12),
    DOCUMENTO                   NUMBER(10),
    PRIMARY KEY (SEQUENCIAL_CONTA_CORRENTE),
    FOREIGN KEY (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO)
        REFERENCES "NUVRA_MAT.ESTOQUE" (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO)
);

CREATE INDEX "NUVRA_MAT.IX_CONTA_CORRENTE_ESTOQUE_MATERIAL"
    ON "NUVRA_MAT.CONTA_CORRENTE_ESTOQUE"
    (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DATA_MOVIMENTO);
CREATE INDEX "NUVRA_MAT.IX_CONTA_CORRENTE_ESTOQUE_ITEM"
    ON "NUVRA_MAT.CONTA_CORRENTE_ESTOQUE" (SEQUENCIAL_MATERIAL);

-- Closing balance of a material in a warehouse at the end of a day on which
-- it moved; the average cost is VALOR_SALDO / QUANTIDADE_SALDO.
CREATE TABLE "NUVRA_MAT.SALDO_ESTOQUE" (
    CODIGO_MATERIAL             NUMBER(10) NOT NULL,
    CODIGO_ALMOXARIFADO         NUMBER(6) NOT NULL,
    DATA_SALDO                  DATE NOT NULL,
    QUANTIDADE_SALDO            NUMBER(18,4) DEFAULT 0 NOT NULL,
    VALOR_SALDO                 NUMBER(18,4) DEFAULT 0 NOT NULL,
    PRIMARY KEY (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DATA_SALDO),
    FOREIGN KEY (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO)
        REFERENCES "NUVRA_MAT.ESTOQUE" (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO)
);
