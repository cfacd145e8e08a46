-- Schema NUVRA_MAT, integration registry: the APIs the suite publishes to
-- (base URL and credentials) and their resources (resource name to service
-- name). A resource counts as configured only while its API has a URL.
-- The exchange log is not here: it is written by a connection of its own
-- that commits at once, so it lives in the separate file of autonomous.sql.
-- PONTEIRO_INTEGRACAO and ULTIMA_MENSAGEM are updated by that same
-- connection after a clean exchange.

CREATE TABLE "NUVRA_MAT.INTEGRACAO_API" (
    ID_INTEGRACAO_API   NUMBER(10) NOT NULL,
    -- Matched upper-cased.
    NOME                VARCHAR2(60) NOT NULL,
    -- Base URL; requests go to URL + '/' + the resource's service name.
    URL                 VARCHAR2(500),
    USUARIO             VARCHAR2(100),
    SENHA               VARCHAR2(100),
    PRIMARY KEY (ID_INTEGRACAO_API)
);

CREATE TABLE "NUVRA_MAT.INTEGRACAO_RECURSO" (
    ID_INTEGRACAO_RECURSO   NUMBER(10) NOT NULL,
    ID_INTEGRACAO_API       NUMBER(10) NOT NULL,
    -- e.g. 'Produtos', 'Familia'; matched case-insensitively.
    NOME_RECURSO            VARCHAR2(60) NOT NULL,
    -- Service name: the last segment of the request URL.
    STORED_PROCEDURE        VARCHAR2(100),
    FREQUENCIA              NUMBER(10),
    ID_JOB                  NUMBER(10),
    RESOLVE_AUTOMATICO      NUMBER(1),
    -- Time and short result of the last exchange that left nothing pending.
    PONTEIRO_INTEGRACAO     DATE,
    ULTIMA_MENSAGEM         VARCHAR2(200),
    PRIMARY KEY (ID_INTEGRACAO_RECURSO),
    FOREIGN KEY (ID_INTEGRACAO_API)
        REFERENCES "NUVRA_MAT.INTEGRACAO_API" (ID_INTEGRACAO_API)
        ON DELETE CASCADE
);
