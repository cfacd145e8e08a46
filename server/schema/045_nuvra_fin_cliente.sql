-- Schema NUVRA_FIN, clients. A client is a sales entity in its financial
-- role; its own address columns are what the client-addressee invoice
-- layouts print. It follows the sales schema because it points at
-- NUVRA_VEN.ENTIDADE, and precedes the materials schema, whose incoming
-- invoices point at it.

CREATE TABLE "NUVRA_FIN.CLIENTE" (
    CODIGO_CLIENTE      NUMBER(10) NOT NULL,
    ID_ENTIDADE         NUMBER(10),
    RAZAO_SOCIAL        VARCHAR2(100) NOT NULL,
    NOME_FANTASIA       VARCHAR2(60),
    -- 'F' person, 'J' firm.
    TIPO_PESSOA         VARCHAR2(1),
    CGC                 VARCHAR2(20),
    INSCRICAO_ESTADUAL  VARCHAR2(20),
    ENDERECO            VARCHAR2(100),
    NUMERO              VARCHAR2(10),
    BAIRRO              VARCHAR2(60),
    CIDADE              VARCHAR2(60),
    CEP                 VARCHAR2(8),
    -- 'EX' marks a foreign client, printed without state, CEP and IE.
    UF                  VARCHAR2(2),
    FONE                VARCHAR2(20),
    FAX                 VARCHAR2(20),
    PRIMARY KEY (CODIGO_CLIENTE),
    FOREIGN KEY (ID_ENTIDADE) REFERENCES "NUVRA_VEN.ENTIDADE" (ID_ENTIDADE)
);
