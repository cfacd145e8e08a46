-- Schema NUVRA_MAT, incoming invoices: the invoice with its items and taxes,
-- and the per-company counter from which the invoice-issuing print layouts
-- number the invoices they issue. The print layouts read these tables and
-- write only the invoice's number, USO_INTERNO ('I' once printed) and rural
-- property; the server functions of the prints (nature of operation, ICMS
-- base and value, IPI value, ICMS rate, return nature) compute from the
-- invoice, its category and its items.
--
-- An invoice names its addressee either as a supplier or as a client. Its
-- rural property comes from the livestock register on most screens and from
-- the cooperative register on the issuing layouts, so ID_PROPRIEDADE_RURAL
-- carries no foreign key.

CREATE TABLE "NUVRA_MAT.NOTA_ENTRADA" (
    SEQUENCIAL_NOTA_ENTRADA         NUMBER(10) NOT NULL,
    CODIGO_EMPRESA                  NUMBER(4) NOT NULL,
    -- The printed number; given at issue time by the issuing layouts.
    NOTA_ENTRADA                    NUMBER(10),
    ESPECIE                         VARCHAR2(5),
    SERIE                           VARCHAR2(5),
    -- 'D' marks invoices that do not count for the company's numbering.
    ORIGEM                          VARCHAR2(1),
    CODIGO_FORNECEDOR               NUMBER(10),
    CODIGO_CLIENTE                  NUMBER(10),
    SEQUENCIAL_CATEGORIA_ENTRADA    NUMBER(10),
    CODIGO_NATUREZA_OPERACAO        VARCHAR2(10),
    DATA_EMISSAO                    DATE,
    DATA_ENTRADA                    DATE,
    TOTAL_PRODUTOS                  NUMBER(15,2),
    VALOR_TOTAL                     NUMBER(15,2),
    FRETE                           NUMBER(15,2),
    DESCONTOS                       NUMBER(15,2),
    DESPESAS_ACESSORIAS             NUMBER(15,2),
    OBSERVACOES                     VARCHAR2(4000),
    -- Observation for the invoice body of the client-addressee layouts.
    OBSERVACOES_CORPO               VARCHAR2(4000),
    -- Null until printed (or issued), then 'I'.
    USO_INTERNO                     VARCHAR2(1),
    ID_PROPRIEDADE_RURAL            NUMBER(10),
    SEQUENCIAL_TRANSPORTADORA       NUMBER(10),
    PLACA_VEICULO                   VARCHAR2(10),
    ESPECIE_VOLUMES                 VARCHAR2(20),
    PESO_BRUTO                      NUMBER(15,3),
    PESO_LIQUIDO                    NUMBER(15,3),
    PRIMARY KEY (SEQUENCIAL_NOTA_ENTRADA),
    FOREIGN KEY (CODIGO_EMPRESA) REFERENCES "NUVRA_FIS.EMPRESA" (CODIGO_EMPRESA),
    FOREIGN KEY (CODIGO_FORNECEDOR)
        REFERENCES "NUVRA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR),
    FOREIGN KEY (CODIGO_CLIENTE) REFERENCES "NUVRA_FIN.CLIENTE" (CODIGO_CLIENTE),
    FOREIGN KEY (SEQUENCIAL_CATEGORIA_ENTRADA)
        REFERENCES "NUVRA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA),
    FOREIGN KEY (CODIGO_NATUREZA_OPERACAO)
        REFERENCES "NUVRA_MAT.NATUREZA_OPERACAO" (CODIGO_NATUREZA_OPERACAO),
    FOREIGN KEY (SEQUENCIAL_TRANSPORTADORA)
        REFERENCES "NUVRA_VEN.TRANSPORTADORA" (SEQUENCIAL_TRANSPORTADORA)
);

-- Next numbers are computed from the company's invoices of a species.
CREATE INDEX "NUVRA_MAT.IX_NOTA_ENTRADA_NUMERO"
    ON "NUVRA_MAT.NOTA_ENTRADA" (CODIGO_EMPRESA, ESPECIE, SERIE, NOTA_ENTRADA);

CREATE TABLE "NUVRA_MAT.ITEM_ENTRADA" (
    -- Number of the item across all invoices; the stock movement that the
    -- item produced carries the same number, which is how issuing an
    -- invoice stamps its number on its movements.
    SEQUENCIAL_MATERIAL             NUMBER(12) NOT NULL,
    SEQUENCIAL_NOTA_ENTRADA         NUMBER(10) NOT NULL,
    CODIGO_MATERIAL                 NUMBER(10) NOT NULL,
    CODIGO_ALMOXARIFADO             NUMBER(6),
    -- Description typed on the invoice; the material's name when null.
    DETALHES                        VARCHAR2(200),
    UNIDADE_ENTRADA                 VARCHAR2(6),
    QUANTIDADE_UND                  NUMBER(15,4),
    -- Unit value as invoiced, and as entered into stock.
    VALOR_UNITARIO_ITEM             NUMBER(18,6),
    VALOR_UNITARIO                  NUMBER(18,6),
    VALOR_TOTAL                     NUMBER(15,2),
    CODIGO_SITUACAO_TRIBUTARIA      VARCHAR2(3),
    -- ICMS and IPI rates (percent) and amounts.
    ICMS                            NUMBER(7,4),
    BASE_ICMS                       NUMBER(15,2),
    VALOR_ICMS                      NUMBER(15,2),
    IPI                             NUMBER(7,4),
    VALOR_IPI                       NUMBER(15,2),
    PRIMARY KEY (SEQUENCIAL_MATERIAL),
    FOREIGN KEY (SEQUENCIAL_NOTA_ENTRADA)
        REFERENCES "NUVRA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA)
        ON DELETE CASCADE,
    FOREIGN KEY (CODIGO_MATERIAL) REFERENCES "NUVRA_MAT.MATERIAL" (CODIGO_MATERIAL),
    FOREIGN KEY (CODIGO_ALMOXARIFADO)
        REFERENCES "NUVRA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO)
);

CREATE INDEX "NUVRA_MAT.IX_ITEM_ENTRADA_NOTA"
    ON "NUVRA_MAT.ITEM_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA);

-- Taxes credited on an invoice, by tax type (11 is ISS on services).
CREATE TABLE "NUVRA_MAT.TRIBUTACAO_ENTRADA" (
    ID_TRIBUTACAO_ENTRADA           NUMBER(12) NOT NULL,
    SEQUENCIAL_NOTA_ENTRADA         NUMBER(10) NOT NULL,
    SEQUENCIAL_MATERIAL             NUMBER(12),
    CODIGO_TIPO_IMPOSTO             NUMBER(3) NOT NULL,
    BASE_CALCULO                    NUMBER(15,2),
    ALIQUOTA                        NUMBER(7,4),
    IMPOSTO_CREDITADO               NUMBER(15,2),
    PRIMARY KEY (ID_TRIBUTACAO_ENTRADA),
    FOREIGN KEY (SEQUENCIAL_NOTA_ENTRADA)
        REFERENCES "NUVRA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA)
        ON DELETE CASCADE,
    FOREIGN KEY (SEQUENCIAL_MATERIAL)
        REFERENCES "NUVRA_MAT.ITEM_ENTRADA" (SEQUENCIAL_MATERIAL)
        ON DELETE CASCADE
);

-- Last invoice number a company has given. The issuing layouts lock this
-- table exclusively while they take the next number.
CREATE TABLE "NUVRA_MAT.NOTA_SAIDA_SEQUENCIA" (
    CODIGO_EMPRESA      NUMBER(4) NOT NULL,
    SEQUENCIA_NOTA      NUMBER(10) DEFAULT 0 NOT NULL,
    PRIMARY KEY (CODIGO_EMPRESA),
    FOREIGN KEY (CODIGO_EMPRESA) REFERENCES "NUVRA_FIS.EMPRESA" (CODIGO_EMPRESA)
);
