-- Schema NUVRA_PEC (livestock): rural properties of the producers who sell
-- to the plant, federal inspection services and the livestock parameters of
-- each company. The incoming invoice prints take a property's address and
-- producer registration in place of the supplier's own; sales products name
-- their inspection service.

CREATE TABLE "NUVRA_PEC.PROPRIEDADE_RURAL" (
    ID_PROPRIEDADE_RURAL    NUMBER(10) NOT NULL,
    -- The property's address line as printed on invoices.
    DESCRICAO               VARCHAR2(100) NOT NULL,
    ID_ENTIDADE             NUMBER(10),
    BAIRRO                  VARCHAR2(60),
    CEP                     VARCHAR2(8),
    INSCRICAO_PRODUTOR      VARCHAR2(20),
    PRIMARY KEY (ID_PROPRIEDADE_RURAL),
    FOREIGN KEY (ID_ENTIDADE) REFERENCES "NUVRA_VEN.ENTIDADE" (ID_ENTIDADE),
    FOREIGN KEY (CEP) REFERENCES "NUVRA_FIN.CEP" (CEP)
);

CREATE TABLE "NUVRA_PEC.INSPECAO_FEDERAL" (
    ID_INSPECAO_FEDERAL NUMBER(10) NOT NULL,
    CODIGO_INSPECAO     VARCHAR2(10) NOT NULL,
    DESCRICAO           VARCHAR2(100),
    PRIMARY KEY (ID_INSPECAO_FEDERAL)
);

CREATE TABLE "NUVRA_PEC.PARAMETROS" (
    CODIGO_EMPRESA          NUMBER(4) NOT NULL,
    DESCRICAO_FUNRURAL      VARCHAR2(30),
    PERCENTUAL_FUNRURAL     NUMBER(7,4),
    PRIMARY KEY (CODIGO_EMPRESA),
    FOREIGN KEY (CODIGO_EMPRESA) REFERENCES "NUVRA_FIS.EMPRESA" (CODIGO_EMPRESA)
);
