-- Schema NUVRA_FIN, registers: cities, postal codes and kinds of payable
-- title. The invoice prints find a rural property's city through its postal
-- code and pick the invoice's titles of kind 'TIT'. Clients (which point at
-- sales entities) and payable titles (which point at incoming invoices) come
-- in later files, after the tables they refer to.

CREATE TABLE "NUVRA_FIN.CIDADE" (
    ID_CIDADE           NUMBER(10) NOT NULL,
    DESCRICAO           VARCHAR2(60) NOT NULL,
    UF                  VARCHAR2(2),
    CODIGO_IBGE         NUMBER(7),
    PRIMARY KEY (ID_CIDADE)
);

CREATE TABLE "NUVRA_FIN.CEP" (
    -- Eight digits as text, as typed on the addresses that point here.
    CEP                 VARCHAR2(8) NOT NULL,
    CODIGO_CIDADE       NUMBER(10),
    LOGRADOURO          VARCHAR2(100),
    BAIRRO              VARCHAR2(60),
    PRIMARY KEY (CEP),
    FOREIGN KEY (CODIGO_CIDADE) REFERENCES "NUVRA_FIN.CIDADE" (ID_CIDADE)
);

CREATE TABLE "NUVRA_FIN.ESPECIE_TITULO" (
    SEQUENCIAL_ESPECIE_TITULO   NUMBER(10) NOT NULL,
    CODIGO_ESPECIE              VARCHAR2(5) NOT NULL,
    DESCRICAO                   VARCHAR2(60),
    PRIMARY KEY (SEQUENCIAL_ESPECIE_TITULO),
    UNIQUE (CODIGO_ESPECIE)
);
