-- Schema NUVRA_COOP (cooperative): the members' rural properties with their
-- own address and registrations. The invoice-issuing layouts print the
-- property chosen on the host's invoice screen from here and record its id
-- on the invoice.

CREATE TABLE "NUVRA_COOP.PROPRIEDADE_RURAL" (
    ID_PROPRIEDADE_RURAL    NUMBER(10) NOT NULL,
    DESCRICAO               VARCHAR2(100),
    ENDERECO                VARCHAR2(100),
    BAIRRO                  VARCHAR2(60),
    CIDADE                  VARCHAR2(60),
    UF                      VARCHAR2(2),
    CEP                     VARCHAR2(8),
    INSCRICAO_ESTADUAL      VARCHAR2(20),
    INSCRICAO_PRODUTOR      VARCHAR2(20),
    CNPJ                    VARCHAR2(20),
    PRIMARY KEY (ID_PROPRIEDADE_RURAL)
);
