-- The integration exchange log. It is written by the publication's own
-- connection, which commits every row at once, independently of the shared
-- connection's open transaction (a failed save is rolled back but its
-- exchange stays logged). That connection must not wait on the main file's
-- write lock, so the log lives in a database file of its own: no foreign
-- keys to the main file, and nothing in the main file refers to it.
-- ID_INTEGRACAO_RECURSO names a row of NUVRA_MAT.INTEGRACAO_RECURSO; keys
-- come from the sequence NUVRA_MAT.SQ_INTEGRACAO_LOG.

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
