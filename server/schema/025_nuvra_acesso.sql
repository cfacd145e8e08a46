-- Schema NUVRA, access rights: the suite's users, the companies each may
-- work for and what each may not do in a program. The server functions
-- NUVRA.PERMISSAO_EMPRESA and NUVRA.PKG_NUVRA.GET_NO_INSERT / GET_NO_UPDATE /
-- GET_NO_DELETE answer from these tables for the connected user. This file
-- comes after the fiscal schema because a user's companies point at
-- NUVRA_FIS.EMPRESA.

CREATE TABLE "NUVRA.USUARIO" (
    -- The database user name as the connection reports it, upper case.
    USUARIO             VARCHAR2(30) NOT NULL,
    NOME                VARCHAR2(100),
    ATIVO               NUMBER(1) DEFAULT 1 NOT NULL,
    PRIMARY KEY (USUARIO)
);

-- PERMISSAO_EMPRESA(company) is 1 when the user has a row here.
CREATE TABLE "NUVRA.USUARIO_EMPRESA" (
    USUARIO             VARCHAR2(30) NOT NULL,
    CODIGO_EMPRESA      NUMBER(4) NOT NULL,
    PRIMARY KEY (USUARIO, CODIGO_EMPRESA),
    FOREIGN KEY (USUARIO) REFERENCES "NUVRA.USUARIO" (USUARIO)
        ON DELETE CASCADE,
    FOREIGN KEY (CODIGO_EMPRESA) REFERENCES "NUVRA_FIS.EMPRESA" (CODIGO_EMPRESA)
);

-- Restrictions per user and program (the number each statement of a program
-- carries in its tag, e.g. 1731 for the materials list). No row, or a null
-- flag, means no restriction: the callers read a null as 0.
CREATE TABLE "NUVRA.PERMISSAO_PROGRAMA" (
    USUARIO             VARCHAR2(30) NOT NULL,
    CODIGO_PROGRAMA     NUMBER(6) NOT NULL,
    NO_INSERT           NUMBER(1),
    NO_UPDATE           NUMBER(1),
    NO_DELETE           NUMBER(1),
    PRIMARY KEY (USUARIO, CODIGO_PROGRAMA),
    FOREIGN KEY (USUARIO) REFERENCES "NUVRA.USUARIO" (USUARIO)
        ON DELETE CASCADE
);
