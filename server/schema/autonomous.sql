-- The tables the publication's own connection writes: the integration
-- resources (their last-run columns) and the exchange log. That connection
-- commits every row at once, independently of the shared connection's open
-- transaction (a failed save is rolled back but its exchange stays logged),
-- and must not wait on the main file's write lock, so these tables live in a
-- database file of their own: no foreign keys to the main file, nothing in
-- the main file refers to them, and no view or trigger spans the two files.
-- ID_INTEGRACAO_API of a resource names a row of NUVRA_MAT.INTEGRACAO_API;
-- ID_INTEGRACAO_RECURSO of a log row names a resource. Log keys come from
-- the sequence NUVRA_MAT.SQ_INTEGRACAO_LOG.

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
    PRIMARY KEY (ID_INTEGRACAO_RECURSO)
);

CREATE TABLE "NUVRA_MAT.INTEGRACAO_LOG" (
    ID_INTEGRACAO_LOG       NUMBER(12) NOT NULL,
    ID_INTEGRACAO_RECURSO   NUMBER(10) NOT NULL,
    -- Workstation time of the exchange.
    TIMESTAMP_LOG           DATE NOT NULL,
    -- 'INCLUSÃO', 'ALTERAÇÃO', 'CONSULTA', 'EXCLUSÃO' or 'PATCH'.
    IDENTIFICADOR           VARCHAR2(20) NOT NULL,
    -- Key of the record sent (material or family code).
    CHAVE                   VARCHAR2(60),
    SITUACAO                VARCHAR2(60),
    JSON_ENVIO              CLOB,
    JSON_RETORNO            CLOB,
    MENSAGEM_RETORNO        CLOB,
    -- 1 while the exchange still needs resolving; a later exchange of the
    -- same resource, operation and key sets it to 0 and names itself in
    -- ID_RESOLVE_INTEGRACAO.
    RESOLVE_INTEGRACAO      NUMBER(1) DEFAULT 0 NOT NULL,
    ID_RESOLVE_INTEGRACAO   NUMBER(12),
    PRIMARY KEY (ID_INTEGRACAO_LOG)
);

-- Finds the pending rows that a new exchange supersedes.
CREATE INDEX "NUVRA_MAT.IX_INTEGRACAO_LOG_PENDENTE"
    ON "NUVRA_MAT.INTEGRACAO_LOG"
    (ID_INTEGRACAO_RECURSO, CHAVE, IDENTIFICADOR, RESOLVE_INTEGRACAO);
