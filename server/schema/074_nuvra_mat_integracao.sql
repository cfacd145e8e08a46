-- Schema NUVRA_MAT, integration registry: the APIs the suite publishes to
-- (base URL and credentials). A resource counts as configured only while its
-- API has a URL. The resources (resource name to service name) and the
-- exchange log are not here: the publication's own connection, which commits
-- at once, writes the log and the resources' last-run columns, so both live
-- in the separate file of autonomous.sql.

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
