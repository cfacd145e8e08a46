# The statements the materials module sends to the database, as it sends them
# (tag comments, spelling and letter case included), with sample values taken
# from the demo plant's keys. tests/corpus/test_statement_corpus.cpp runs each
# one on a demo installation: reads must succeed, and those marked "rows" must
# find at least one row; writes run inside a transaction that is rolled back.
#
# A record:
#   [id]                     where the module sends the statement
#   expect rows              a read that must return rows (default: ok, it runs)
#   expect error: MESSAGE    the engine refuses it with exactly this message
#   setup ID ...             writes run first in the same transaction
#   param NAME = VALUE       'text' (quotes doubled), 12, 1.5, NULL,
#                            DATE 2024-01-31 or DATE TODAY-30 (the run's date)
#   the statement's lines, up to the next record
# Parameters a record does not list are bound as null, as the module binds an
# empty field; a listed parameter the statement does not use is an error.
# ${ROLE_PASSWORD} stands for the installation's role password.

[session.read-handover]
select * from nuvra.nuvra_session where name like '*BDE*%' order by n_value

[session.delete-handover]
delete nuvra.nuvra_session where name like '*BDE*%'

[session.set-role]
SET ROLE NUVRA_USER IDENTIFIED BY ${ROLE_PASSWORD}

[session.set-nls]
BEGIN NUVRA.SET_NLS_PARAMETERS; END;

[session.set-company]
param empresa = 1.0
BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(:empresa); END;

[routines.company-name]
expect rows
param empresa = 1.0
select RAZAO_SOCIAL NOME from NUVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa

[routines.company-logo]
expect rows
SELECT LOGOTIPO FROM NUVRA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = NUVRA.PKG_NUVRA.GET_EMPRESA

[routines.current-company]
expect rows
select NUVRA.PKG_NUVRA.Get_Empresa EMPRESA from dual

[routines.server-clock]
expect rows
SELECT SYSDATE "Data" FROM DUAL

[routines.label-layout-active]
expect rows
param id_layout_exp = 1.0
SELECT ativo FROM nuvra_ven.layout_exp WHERE id_layout_exp = :id_layout_exp

# The demo registers the API without a URL: the resource counts as not configured.
[routines.integration-resource-active]
param NomeRecurso = 'Produtos'
param nomeApi = 'TalvenorWebhooks'
select 1
  from nuvra_mat.integracao_api ia, nuvra_mat.integracao_recurso ir
 where upper(ir.nome_recurso) = upper(:NomeRecurso)
   and ir.id_integracao_api = ia.id_integracao_api
   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')
   and ia.url is not null

[routines.next-value.material-code]
expect rows
SELECT NUVRA_MAT.SQ_CODIGO_MATERIAL.NEXTVAL SEQUENCIAL FROM DUAL

[routines.next-value.equivalent-unit]
expect rows
SELECT nuvra_mat.sq_unidade_equivalente.NEXTVAL SEQUENCIAL FROM DUAL

[routines.next-value.observation]
expect rows
SELECT NUVRA_MAT.SQ_OBSERVACAO_MATERIAL.NEXTVAL SEQUENCIAL FROM DUAL

[routines.next-value.sales-product]
expect rows
SELECT NUVRA_VEN.SQ_PRODUTO.NEXTVAL SEQUENCIAL FROM DUAL

[routines.next-value.family]
expect rows
SELECT nuvra_mat.sq_familia.NEXTVAL SEQUENCIAL FROM DUAL

[routines.next-value.integration-log]
expect rows
SELECT nuvra_mat.sq_integracao_log.NEXTVAL SEQUENCIAL FROM DUAL

[routines.config.register-enabled]
expect rows
SELECT ATIVA_CAD_PRODUTO_SUPRIMENTO FROM NUVRA.CONFIG_NUVRA

[routines.config.ranges-active]
expect rows
SELECT FAIXA_NUMERICA_ATIVAR FROM NUVRA.CONFIG_NUVRA

[routines.config.ncm-rule]
expect rows
SELECT obrigatorio_ncm FROM NUVRA.CONFIG_NUVRA

[error-window.message]
expect rows
param 1 = 'ORA-00001: unique constraint (NUVRA_MAT.PK_MATERIAL) violated'
select nuvra.pkg_erro.mensagem_erro(:1) mensagem from dual

[error-window.record-inconsistencies]
BEGIN  NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;

# The demo holds no inconsistencies.
[error-window.inconsistency-list]
select i.*, substr(i.descricao_erro, 1, 250) descricao
  from nuvra_fis.inconsistencia_contabilizacao i
 order by i.data, i.especie

[error-window.reset-inconsistencies]
BEGIN  NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE NUVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;

[forms.rights]
expect rows
SELECT NVL(nuvra.pkg_nuvra.get_NO_INSERT,0) NO_INSERT, NVL(nuvra.pkg_nuvra.get_NO_UPDATE,0) NO_UPDATE, NVL(nuvra.pkg_nuvra.get_NO_DELETE,0) NO_DELETE from DUAL

[forms.refresh-row-noop-modify]
UPDATE DUAL SET DUMMY = DUMMY

[block-reason.lookup]
expect rows
param 1 = '1'
SELECT DESCRICAO FROM NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL WHERE ID_MOTIVO_BLOQUEIO_MATERIAL = :1
AND (ATIVO = 1 AND TIPO = 'B')

[block-reason.search]
expect rows
SELECT * FROM (
SELECT MBM.ID_MOTIVO_BLOQUEIO_MATERIAL "Código",        MBM.DESCRICAO "Descrição"   FROM NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL MBM  WHERE MBM.ATIVO = 1    AND MBM.TIPO = 'D'
)
/* Clausula WHERE */
/* Clausula ORDER BY */

[block-reason.search-by-description]
expect rows
SELECT * FROM (
SELECT MBM.ID_MOTIVO_BLOQUEIO_MATERIAL "Código",        MBM.DESCRICAO "Descrição"   FROM NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL MBM  WHERE MBM.ATIVO = 1    AND MBM.TIPO = 'B'
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE 'CADASTRO%' 
/* Clausula ORDER BY */

[materials-list.base]
expect rows
param TIPO_MATERIAL = 'M'
param SITUACAO = 'T'
SELECT /*PRG# 1731*/ M.*,
       L.DESCRICAO DESCRICAO_LAYOUT_EXP,
       M.SITUACAO TIPO,
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO,
       T.CODIGO_TIPO_DEVOLUCAO,
       T.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO,
       TI.CODIGO_TIPO_EFD,
       TI.DESCRICAO DESC_TIPO_EFD,
       GI.CODIGO CODIGO_GENERO,
       SUBSTR(GI.DESCRICAO, 1, 150) DESC_GENERO,
       CI.CODIGO CODIGO_CLASSIFICACAO,
       SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO
  FROM NUVRA_MAT.V_MATERIAL M,
       NUVRA_MAT.GRUPO_USUARIO GU,
       NUVRA_VEN.LAYOUT_EXP L,
       NUVRA_MAT.TIPO_DEVOLUCAO T,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD TI,
       NUVRA_FIS.GENERO_ITEM GI,
       NUVRA_FIS.CLASSIFICACAO_ITEM_NFE CI
 WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND GU.USUARIO = TRIM(USER)
   AND GU.MANUTENCAO = 1
   AND L.ID_LAYOUT_EXP(+) = M.ID_LAYOUT_EXP
   AND M.TIPO_DEVOLUCAO_DEFAULT = T.ID_TIPO_DEVOLUCAO(+)
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = M.SEQUENCIAL_GRUPO_ICMS
   AND TI.ID_TIPO_ITEM_EFD(+) = M.ID_TIPO_ITEM_EFD
   AND GI.ID_GENERO_ITEM(+) = M.ID_GENERO_ITEM
   AND CI.ID_CLASSIFICACAO_ITEM_NFE(+) = M.ID_CLASSIFICACAO_ITEM_NFE
   AND M.TIPO_MATERIAL = :TIPO_MATERIAL
   AND M.SITUACAO = DECODE(:SITUACAO, 'T', M.SITUACAO, :SITUACAO)

[materials-list.page]
expect rows
param TIPO_MATERIAL = 'M'
param SITUACAO = 'T'
param PAGINA_INDEX = 1
SELECT TMP.* FROM (SELECT /*PRG# 1731*/ M.*,
       L.DESCRICAO DESCRICAO_LAYOUT_EXP,
       M.SITUACAO TIPO,
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO,
       T.CODIGO_TIPO_DEVOLUCAO,
       T.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO,
       TI.CODIGO_TIPO_EFD,
       TI.DESCRICAO DESC_TIPO_EFD,
       GI.CODIGO CODIGO_GENERO,
       SUBSTR(GI.DESCRICAO, 1, 150) DESC_GENERO,
       CI.CODIGO CODIGO_CLASSIFICACAO,
       SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO
  FROM NUVRA_MAT.V_MATERIAL M,
       NUVRA_MAT.GRUPO_USUARIO GU,
       NUVRA_VEN.LAYOUT_EXP L,
       NUVRA_MAT.TIPO_DEVOLUCAO T,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD TI,
       NUVRA_FIS.GENERO_ITEM GI,
       NUVRA_FIS.CLASSIFICACAO_ITEM_NFE CI
 WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND GU.USUARIO = TRIM(USER)
   AND GU.MANUTENCAO = 1
   AND L.ID_LAYOUT_EXP(+) = M.ID_LAYOUT_EXP
   AND M.TIPO_DEVOLUCAO_DEFAULT = T.ID_TIPO_DEVOLUCAO(+)
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = M.SEQUENCIAL_GRUPO_ICMS
   AND TI.ID_TIPO_ITEM_EFD(+) = M.ID_TIPO_ITEM_EFD
   AND GI.ID_GENERO_ITEM(+) = M.ID_GENERO_ITEM
   AND CI.ID_CLASSIFICACAO_ITEM_NFE(+) = M.ID_CLASSIFICACAO_ITEM_NFE
   AND M.TIPO_MATERIAL = :TIPO_MATERIAL
   AND M.SITUACAO = DECODE(:SITUACAO, 'T', M.SITUACAO, :SITUACAO)) TMP WHERE ROWNUM <= (:PAGINA_INDEX * 100)

[materials-list.page-services-unblocked]
expect rows
param TIPO_MATERIAL = 'S'
param SITUACAO = 'D'
param PAGINA_INDEX = 2
SELECT TMP.* FROM (SELECT /*PRG# 1731*/ M.*,
       L.DESCRICAO DESCRICAO_LAYOUT_EXP,
       M.SITUACAO TIPO,
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO,
       T.CODIGO_TIPO_DEVOLUCAO,
       T.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO,
       TI.CODIGO_TIPO_EFD,
       TI.DESCRICAO DESC_TIPO_EFD,
       GI.CODIGO CODIGO_GENERO,
       SUBSTR(GI.DESCRICAO, 1, 150) DESC_GENERO,
       CI.CODIGO CODIGO_CLASSIFICACAO,
       SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO
  FROM NUVRA_MAT.V_MATERIAL M,
       NUVRA_MAT.GRUPO_USUARIO GU,
       NUVRA_VEN.LAYOUT_EXP L,
       NUVRA_MAT.TIPO_DEVOLUCAO T,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD TI,
       NUVRA_FIS.GENERO_ITEM GI,
       NUVRA_FIS.CLASSIFICACAO_ITEM_NFE CI
 WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND GU.USUARIO = TRIM(USER)
   AND GU.MANUTENCAO = 1
   AND L.ID_LAYOUT_EXP(+) = M.ID_LAYOUT_EXP
   AND M.TIPO_DEVOLUCAO_DEFAULT = T.ID_TIPO_DEVOLUCAO(+)
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = M.SEQUENCIAL_GRUPO_ICMS
   AND TI.ID_TIPO_ITEM_EFD(+) = M.ID_TIPO_ITEM_EFD
   AND GI.ID_GENERO_ITEM(+) = M.ID_GENERO_ITEM
   AND CI.ID_CLASSIFICACAO_ITEM_NFE(+) = M.ID_CLASSIFICACAO_ITEM_NFE
   AND M.TIPO_MATERIAL = :TIPO_MATERIAL
   AND M.SITUACAO = DECODE(:SITUACAO, 'T', M.SITUACAO, :SITUACAO)) TMP WHERE ROWNUM <= (:PAGINA_INDEX * 100)

[materials-list.page-blocked]
expect rows
param TIPO_MATERIAL = 'M'
param SITUACAO = 'B'
param PAGINA_INDEX = 1
SELECT TMP.* FROM (SELECT /*PRG# 1731*/ M.*,
       L.DESCRICAO DESCRICAO_LAYOUT_EXP,
       M.SITUACAO TIPO,
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO,
       T.CODIGO_TIPO_DEVOLUCAO,
       T.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO,
       TI.CODIGO_TIPO_EFD,
       TI.DESCRICAO DESC_TIPO_EFD,
       GI.CODIGO CODIGO_GENERO,
       SUBSTR(GI.DESCRICAO, 1, 150) DESC_GENERO,
       CI.CODIGO CODIGO_CLASSIFICACAO,
       SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO
  FROM NUVRA_MAT.V_MATERIAL M,
       NUVRA_MAT.GRUPO_USUARIO GU,
       NUVRA_VEN.LAYOUT_EXP L,
       NUVRA_MAT.TIPO_DEVOLUCAO T,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD TI,
       NUVRA_FIS.GENERO_ITEM GI,
       NUVRA_FIS.CLASSIFICACAO_ITEM_NFE CI
 WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND GU.USUARIO = TRIM(USER)
   AND GU.MANUTENCAO = 1
   AND L.ID_LAYOUT_EXP(+) = M.ID_LAYOUT_EXP
   AND M.TIPO_DEVOLUCAO_DEFAULT = T.ID_TIPO_DEVOLUCAO(+)
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = M.SEQUENCIAL_GRUPO_ICMS
   AND TI.ID_TIPO_ITEM_EFD(+) = M.ID_TIPO_ITEM_EFD
   AND GI.ID_GENERO_ITEM(+) = M.ID_GENERO_ITEM
   AND CI.ID_CLASSIFICACAO_ITEM_NFE(+) = M.ID_CLASSIFICACAO_ITEM_NFE
   AND M.TIPO_MATERIAL = :TIPO_MATERIAL
   AND M.SITUACAO = DECODE(:SITUACAO, 'T', M.SITUACAO, :SITUACAO)) TMP WHERE ROWNUM <= (:PAGINA_INDEX * 100)

[materials-list.search-name-contains]
expect rows
param TIPO_MATERIAL = 'M'
param SITUACAO = 'T'
param PAGINA_INDEX = 1
param CONTEUDO = '%CAIXA%'
SELECT TMP.* FROM (SELECT /*PRG# 1731*/ M.*,
       L.DESCRICAO DESCRICAO_LAYOUT_EXP,
       M.SITUACAO TIPO,
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO,
       T.CODIGO_TIPO_DEVOLUCAO,
       T.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO,
       TI.CODIGO_TIPO_EFD,
       TI.DESCRICAO DESC_TIPO_EFD,
       GI.CODIGO CODIGO_GENERO,
       SUBSTR(GI.DESCRICAO, 1, 150) DESC_GENERO,
       CI.CODIGO CODIGO_CLASSIFICACAO,
       SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO
  FROM NUVRA_MAT.V_MATERIAL M,
       NUVRA_MAT.GRUPO_USUARIO GU,
       NUVRA_VEN.LAYOUT_EXP L,
       NUVRA_MAT.TIPO_DEVOLUCAO T,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD TI,
       NUVRA_FIS.GENERO_ITEM GI,
       NUVRA_FIS.CLASSIFICACAO_ITEM_NFE CI
 WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND GU.USUARIO = TRIM(USER)
   AND GU.MANUTENCAO = 1
   AND L.ID_LAYOUT_EXP(+) = M.ID_LAYOUT_EXP
   AND M.TIPO_DEVOLUCAO_DEFAULT = T.ID_TIPO_DEVOLUCAO(+)
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = M.SEQUENCIAL_GRUPO_ICMS
   AND TI.ID_TIPO_ITEM_EFD(+) = M.ID_TIPO_ITEM_EFD
   AND GI.ID_GENERO_ITEM(+) = M.ID_GENERO_ITEM
   AND CI.ID_CLASSIFICACAO_ITEM_NFE(+) = M.ID_CLASSIFICACAO_ITEM_NFE
   AND M.TIPO_MATERIAL = :TIPO_MATERIAL
   AND M.SITUACAO = DECODE(:SITUACAO, 'T', M.SITUACAO, :SITUACAO)
 AND m.nome LIKE :CONTEUDO) TMP WHERE ROWNUM <= (:PAGINA_INDEX * 100)

[materials-list.search-code-equals]
expect rows
param TIPO_MATERIAL = 'M'
param SITUACAO = 'T'
param PAGINA_INDEX = 1
param CONTEUDO = '8'
SELECT TMP.* FROM (SELECT /*PRG# 1731*/ M.*,
       L.DESCRICAO DESCRICAO_LAYOUT_EXP,
       M.SITUACAO TIPO,
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO,
       T.CODIGO_TIPO_DEVOLUCAO,
       T.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO,
       TI.CODIGO_TIPO_EFD,
       TI.DESCRICAO DESC_TIPO_EFD,
       GI.CODIGO CODIGO_GENERO,
       SUBSTR(GI.DESCRICAO, 1, 150) DESC_GENERO,
       CI.CODIGO CODIGO_CLASSIFICACAO,
       SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO
  FROM NUVRA_MAT.V_MATERIAL M,
       NUVRA_MAT.GRUPO_USUARIO GU,
       NUVRA_VEN.LAYOUT_EXP L,
       NUVRA_MAT.TIPO_DEVOLUCAO T,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD TI,
       NUVRA_FIS.GENERO_ITEM GI,
       NUVRA_FIS.CLASSIFICACAO_ITEM_NFE CI
 WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND GU.USUARIO = TRIM(USER)
   AND GU.MANUTENCAO = 1
   AND L.ID_LAYOUT_EXP(+) = M.ID_LAYOUT_EXP
   AND M.TIPO_DEVOLUCAO_DEFAULT = T.ID_TIPO_DEVOLUCAO(+)
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = M.SEQUENCIAL_GRUPO_ICMS
   AND TI.ID_TIPO_ITEM_EFD(+) = M.ID_TIPO_ITEM_EFD
   AND GI.ID_GENERO_ITEM(+) = M.ID_GENERO_ITEM
   AND CI.ID_CLASSIFICACAO_ITEM_NFE(+) = M.ID_CLASSIFICACAO_ITEM_NFE
   AND M.TIPO_MATERIAL = :TIPO_MATERIAL
   AND M.SITUACAO = DECODE(:SITUACAO, 'T', M.SITUACAO, :SITUACAO)
 AND m.codigo_material = :CONTEUDO) TMP WHERE ROWNUM <= (:PAGINA_INDEX * 100)

[materials-list.search-family-starts]
expect rows
param TIPO_MATERIAL = 'M'
param SITUACAO = 'T'
param PAGINA_INDEX = 1
param CONTEUDO = 'EMBALA%'
SELECT TMP.* FROM (SELECT /*PRG# 1731*/ M.*,
       L.DESCRICAO DESCRICAO_LAYOUT_EXP,
       M.SITUACAO TIPO,
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO,
       T.CODIGO_TIPO_DEVOLUCAO,
       T.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO,
       TI.CODIGO_TIPO_EFD,
       TI.DESCRICAO DESC_TIPO_EFD,
       GI.CODIGO CODIGO_GENERO,
       SUBSTR(GI.DESCRICAO, 1, 150) DESC_GENERO,
       CI.CODIGO CODIGO_CLASSIFICACAO,
       SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO
  FROM NUVRA_MAT.V_MATERIAL M,
       NUVRA_MAT.GRUPO_USUARIO GU,
       NUVRA_VEN.LAYOUT_EXP L,
       NUVRA_MAT.TIPO_DEVOLUCAO T,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD TI,
       NUVRA_FIS.GENERO_ITEM GI,
       NUVRA_FIS.CLASSIFICACAO_ITEM_NFE CI
 WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND GU.USUARIO = TRIM(USER)
   AND GU.MANUTENCAO = 1
   AND L.ID_LAYOUT_EXP(+) = M.ID_LAYOUT_EXP
   AND M.TIPO_DEVOLUCAO_DEFAULT = T.ID_TIPO_DEVOLUCAO(+)
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = M.SEQUENCIAL_GRUPO_ICMS
   AND TI.ID_TIPO_ITEM_EFD(+) = M.ID_TIPO_ITEM_EFD
   AND GI.ID_GENERO_ITEM(+) = M.ID_GENERO_ITEM
   AND CI.ID_CLASSIFICACAO_ITEM_NFE(+) = M.ID_CLASSIFICACAO_ITEM_NFE
   AND M.TIPO_MATERIAL = :TIPO_MATERIAL
   AND M.SITUACAO = DECODE(:SITUACAO, 'T', M.SITUACAO, :SITUACAO)
 AND m.familia LIKE :CONTEUDO) TMP WHERE ROWNUM <= (:PAGINA_INDEX * 100)

[materials-list.search-created-date-contains]
expect rows
param TIPO_MATERIAL = 'M'
param SITUACAO = 'T'
param PAGINA_INDEX = 1
param CONTEUDO = '%/20%'
SELECT TMP.* FROM (SELECT /*PRG# 1731*/ M.*,
       L.DESCRICAO DESCRICAO_LAYOUT_EXP,
       M.SITUACAO TIPO,
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO,
       T.CODIGO_TIPO_DEVOLUCAO,
       T.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO,
       TI.CODIGO_TIPO_EFD,
       TI.DESCRICAO DESC_TIPO_EFD,
       GI.CODIGO CODIGO_GENERO,
       SUBSTR(GI.DESCRICAO, 1, 150) DESC_GENERO,
       CI.CODIGO CODIGO_CLASSIFICACAO,
       SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO
  FROM NUVRA_MAT.V_MATERIAL M,
       NUVRA_MAT.GRUPO_USUARIO GU,
       NUVRA_VEN.LAYOUT_EXP L,
       NUVRA_MAT.TIPO_DEVOLUCAO T,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD TI,
       NUVRA_FIS.GENERO_ITEM GI,
       NUVRA_FIS.CLASSIFICACAO_ITEM_NFE CI
 WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND GU.USUARIO = TRIM(USER)
   AND GU.MANUTENCAO = 1
   AND L.ID_LAYOUT_EXP(+) = M.ID_LAYOUT_EXP
   AND M.TIPO_DEVOLUCAO_DEFAULT = T.ID_TIPO_DEVOLUCAO(+)
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = M.SEQUENCIAL_GRUPO_ICMS
   AND TI.ID_TIPO_ITEM_EFD(+) = M.ID_TIPO_ITEM_EFD
   AND GI.ID_GENERO_ITEM(+) = M.ID_GENERO_ITEM
   AND CI.ID_CLASSIFICACAO_ITEM_NFE(+) = M.ID_CLASSIFICACAO_ITEM_NFE
   AND M.TIPO_MATERIAL = :TIPO_MATERIAL
   AND M.SITUACAO = DECODE(:SITUACAO, 'T', M.SITUACAO, :SITUACAO)
 AND m.data_criacao LIKE :CONTEUDO) TMP WHERE ROWNUM <= (:PAGINA_INDEX * 100)

[materials-list.search-service-name-ends]
expect rows
param TIPO_MATERIAL = 'S'
param SITUACAO = 'T'
param PAGINA_INDEX = 1
param CONTEUDO = '%O'
SELECT TMP.* FROM (SELECT /*PRG# 1731*/ M.*,
       L.DESCRICAO DESCRICAO_LAYOUT_EXP,
       M.SITUACAO TIPO,
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO,
       T.CODIGO_TIPO_DEVOLUCAO,
       T.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO,
       TI.CODIGO_TIPO_EFD,
       TI.DESCRICAO DESC_TIPO_EFD,
       GI.CODIGO CODIGO_GENERO,
       SUBSTR(GI.DESCRICAO, 1, 150) DESC_GENERO,
       CI.CODIGO CODIGO_CLASSIFICACAO,
       SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO
  FROM NUVRA_MAT.V_MATERIAL M,
       NUVRA_MAT.GRUPO_USUARIO GU,
       NUVRA_VEN.LAYOUT_EXP L,
       NUVRA_MAT.TIPO_DEVOLUCAO T,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD TI,
       NUVRA_FIS.GENERO_ITEM GI,
       NUVRA_FIS.CLASSIFICACAO_ITEM_NFE CI
 WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND GU.USUARIO = TRIM(USER)
   AND GU.MANUTENCAO = 1
   AND L.ID_LAYOUT_EXP(+) = M.ID_LAYOUT_EXP
   AND M.TIPO_DEVOLUCAO_DEFAULT = T.ID_TIPO_DEVOLUCAO(+)
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = M.SEQUENCIAL_GRUPO_ICMS
   AND TI.ID_TIPO_ITEM_EFD(+) = M.ID_TIPO_ITEM_EFD
   AND GI.ID_GENERO_ITEM(+) = M.ID_GENERO_ITEM
   AND CI.ID_CLASSIFICACAO_ITEM_NFE(+) = M.ID_CLASSIFICACAO_ITEM_NFE
   AND M.TIPO_MATERIAL = :TIPO_MATERIAL
   AND M.SITUACAO = DECODE(:SITUACAO, 'T', M.SITUACAO, :SITUACAO)
 AND m.nome LIKE :CONTEUDO) TMP WHERE ROWNUM <= (:PAGINA_INDEX * 100)

[materials-list.code-ranges]
expect rows
select c.FAIXA_NUMERICA_SUPRIMENTO_INI, c.FAIXA_NUMERICA_SUPRIMENTO_FIM, c.FAIXA_NUMERICA_SERVICO_INI, c.FAIXA_NUMERICA_SERVICO_FIM from NUVRA.CONFIG_NUVRA c

[materials-list.block]
param CODIGO_MATERIAL = 1.0
param ID_MOTIVO_BLOQUEIO_MATERIAL = 1.0
INSERT INTO NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL(ID_HISTORICO_BLOQUEIO_MATERIAL, CODIGO_MATERIAL, DATA, MOTIVO, TIPO, USUARIO, ID_MOTIVO_BLOQUEIO_MATERIAL) (SELECT NUVRA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL.NEXTVAL ,:CODIGO_MATERIAL CODIGO_MATERIAL ,SYSDATE DATA ,M.DESCRICAO ,M.TIPO ,USER USUARIO ,M.ID_MOTIVO_BLOQUEIO_MATERIAL FROM NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL M WHERE M.ID_MOTIVO_BLOQUEIO_MATERIAL = :ID_MOTIVO_BLOQUEIO_MATERIAL)

[materials-list.next-code-material-range]
expect rows
select max(p.CODIGO_MATERIAL)+1 as CODIGO_MATERIAL from NUVRA_MAT.V_MATERIAL p where p.CODIGO_MATERIAL <= (select a.FAIXA_NUMERICA_SUPRIMENTO_FIM from nuvra.config_nuvra a) and p.CODIGO_MATERIAL >= (select a.FAIXA_NUMERICA_SUPRIMENTO_INI from nuvra.config_nuvra a)

[materials-list.next-code-service-range]
expect rows
select max(p.CODIGO_MATERIAL)+1 as CODIGO_MATERIAL from NUVRA_MAT.V_MATERIAL p where p.CODIGO_MATERIAL <= (select a.FAIXA_NUMERICA_SERVICO_FIM from nuvra.config_nuvra a) and p.CODIGO_MATERIAL >= (select a.FAIXA_NUMERICA_SERVICO_INI from nuvra.config_nuvra a)

[material-save.pis-cofins]
expect rows
param cod_pis_cofins = '01'
Select /*PRG# 1731*/ id_classificacao_pis_cofins from nuvra_fis.classificacao_pis_cofins where codigo_pis_cofins = :cod_pis_cofins

[material-save.cofins]
expect rows
param cod_cofins = '06'
Select /*PRG# 1731*/ id_classificacao_cofins from nuvra_fis.classificacao_cofins where codigo = :cod_cofins

[material-save.group-active]
expect rows
param familia = 6
param grupo = 3
select /*PRG# 1731*/ ativo from nuvra_mat.grupo g where codigo_familia = :familia and codigo_grupo = :grupo

[material-save.return-type]
expect rows
param EMPRESA = 1
param CODIGO = '2'
SELECT /*PRG# 1731*/ id_tipo_devolucao FROM nuvra_mat.tipo_devolucao WHERE codigo_empresa = :EMPRESA AND codigo_tipo_devolucao = :CODIGO

[material-save.fiscal-classification]
expect rows
param cod_classificacao = '0102.29.90'
Select /*PRG# 1731*/ id_classificacao_fiscal from nuvra_fis.classificacao_fiscal where codigo_classificacao = :cod_classificacao

[material-save.icms-group]
expect rows
param 1 = '1'
SELECT sequencial_grupo_icms FROM NUVRA_VEN.Grupo_Icms WHERE Codigo_Grupo_Icms = :1

[material-save.sales-products]
expect rows
select * from nuvra_ven.produto where codigo_material = 67

# CODIGO_MARCA 0 stands for an empty numeric field, as the module passes it; the product table has no brand foreign key.
[material-save.update-sales-products]
param DESCRICAO = 'ÓLEO DE MOCOTÓ GRANEL FILTRADO'
param FATURAMENTO = 'ÓLEO DE MOCOTÓ GRANEL FILTRADO'
param CODIGO_IDENTIFICACAO = 1
param CODIGO_MARCA = 0
param CODIGO_FAMILIA = 12
param CODIGO_UNIDADE_MEDIDA = 'KG'
param CODIGO_ALMOXARIFADO = 1
param PESO_LIQUIDO = 1.0
param PESO_BRUTO = 1.0
param ID_TIPO_ITEM_EFD = 306
param CODIGO_EX_IPI = NULL
param ID_CLASSIFICACAO_ITEM_NFE = 501
param CODIGO_LST = 0
param ALIQUOTA_ICMS_INTERNO = 0
param CODIGO_PRODUTO_ANP = 0
param DESCRICAO_PRODUTO_ANP = NULL
param ANP_PERCENTUAL_MIXGN = 0
param ID_CLASSIFICACAO_FISCAL = 101
param FORMA_COMPRA = 'PC'
param ID_GENERO_ITEM = 401
param MATERIAL = 67
UPDATE NUVRA_VEN.PRODUTO SET DESCRICAO = :DESCRICAO, DESCRICAO_FATURAMENTO = :FATURAMENTO, CODIGO_IDENTIFICACAO = :CODIGO_IDENTIFICACAO, CODIGO_MARCA = :CODIGO_MARCA, CODIGO_FAMILIA = :CODIGO_FAMILIA, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, PESO_LIQUIDO = :PESO_LIQUIDO, PESO_BRUTO = :PESO_BRUTO, ID_TIPO_ITEM_EFD = :ID_TIPO_ITEM_EFD, CODIGO_EX_IPI = :CODIGO_EX_IPI, ID_CLASSIFICACAO_ITEM_NFE = :ID_CLASSIFICACAO_ITEM_NFE, CODIGO_LST = :CODIGO_LST, ALIQUOTA_ICMS_INTERNO = :ALIQUOTA_ICMS_INTERNO, CODIGO_PRODUTO_ANP = :CODIGO_PRODUTO_ANP, DESCRICAO_PRODUTO_ANP = :DESCRICAO_PRODUTO_ANP, ANP_PERCENTUAL_MIXGN = :ANP_PERCENTUAL_MIXGN, ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL, FORMA_COMPRA = :FORMA_COMPRA, ID_GENERO_ITEM = :ID_GENERO_ITEM WHERE CODIGO_MATERIAL = :MATERIAL

[material-save.default-warehouse-stock]
expect rows
param codigo_material = 1
param codigo_almoxarifado = 3
Select /*PRG# 1731*/ * from nuvra_mat.estoque where codigo_material = :codigo_material and codigo_almoxarifado = :codigo_almoxarifado

[material-save.create-default-warehouse-stock]
param CODIGO_MATERIAL = 1
param CODIGO_ALMOXARIFADO = 2
param CODIGO_UNIDADE_MEDIDA = 'UN'
param CODIGO_IDENTIFICACAO = 3
param XYZ = 'Y'
INSERT /*PRG# 1731*/ INTO NUVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, CODIGO_IDENTIFICACAO, XYZ) VALUES(:CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :CODIGO_UNIDADE_MEDIDA, :CODIGO_IDENTIFICACAO, :XYZ)

[material.insert]
param CODIGO_MATERIAL = 900001
param CODIGO_GRUPO = 3
param CODIGO_FAMILIA = 6
param CODIGO_IDENTIFICACAO = 3
param CODIGO_UNIDADE_MEDIDA = 'UN'
param NOME = 'PARAFUSO SEXTAVADO M10 X 40 INOX'
param XYZ = 'X'
param PADRAO_CODIGO_BARRA = 'UI'
param ESTOQUE_MINIMO = 0
param ESTOQUE_MAXIMO = 0
param PERIODO_UTILIZACAO = 'C'
param APLICACAO_DIRETA = 0
param CODIGO_ALMOXARIFADO = 3
param TIPO_MATERIAL = NULL
param FORMA_COMPRA = 'PC'
param MINIMO_PARTICIPANTE = 3
param PERMITIR_ALTERACAO_COMPRA = 'N'
param PRECO_VISTA = 0
param PRECO_PRAZO = 0
param PRECO_ATACADO = 0
param CUSTO_MERCADO = 0
param PESO_LIQUIDO = 0.05
param PESO_BRUTO = 0.06
param UTILIZA_LOTE_VALIDADE = 'N'
param DURABILIDADE_EPI = 0
param TIPO_VALIDACAO_DURABILIDADE = 'M'
param LOTE_ECONOMICO = 1
param ID_CLASSIFICACAO_FISCAL = 123
param SEQUENCIAL_GRUPO_ICMS = 101
param HABILITA_FATURAMENTO = 0
param ID_TIPO_ITEM_EFD = 308
param DESTACA_IPI_BASE_CALCULO_ICMS = 0
param PAPEL_IMUNE = 0
INSERT /*PRG# 1731*/ INTO NUVRA_MAT.Material
  (CODIGO_MATERIAL, CODIGO_GRUPO, CODIGO_FAMILIA, CODIGO_MARCA, CODIGO_IDENTIFICACAO,
   CODIGO_UNIDADE_MEDIDA, NOME, XYZ, ENDERECAMENTO, CODIGO_BARRA,
   PADRAO_CODIGO_BARRA, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, PERIODO_UTILIZACAO, LEAD_TIME,
   AGENDAMENTO_COMPRA, APLICACAO_DIRETA, CONSUMO_ABC, VALOR_RELATIVO, VALOR_ACUMULADO,
   QUANTIDADE_ACUMULADA, PERC_IND_QUANTIDADE, PERC_IND_VALOR, PER_ACU_QUANTIDADE, PER_ACU_VALOR,
   ULTIMA_CONFERENCIA, PRECO_REVENDA, TIPO_PRODUTO, CODIGO_ANTIGO, REDUCAO_ICMS,
   CLASSIFICACAO_FISCAL, SEQUENCIAL_PARAMETROS, CODIGO_ALMOXARIFADO, TIPO_MATERIAL, FORMA_COMPRA,
   MINIMO_PARTICIPANTE, PERMITIR_ALTERACAO_COMPRA, OBSERVACAO, PRECO_VISTA, PRECO_PRAZO,
   PRECO_ATACADO, ID_LAYOUT_EXP, CUSTO_MERCADO, PESO_LIQUIDO, PESO_BRUTO,
   RAZAO_SOCIAL_FABRICANTE, CGC_FABRICANTE, PAIS_ORIGEM, COMPOSICAO1, COMPOSICAO2,
   COMPOSICAO3, ARQUIVO1, ARQUIVO2, ARQUIVO3, ARQUIVO4,
   ARQUIVO5, LARGURA, UTILIZA_LOTE_VALIDADE, ID_CLASSIF_PIS_COFINS, ID_CLASSIFICACAO_COFINS,
   TIPO_DEVOLUCAO_DEFAULT, DURABILIDADE_EPI, TIPO_VALIDACAO_DURABILIDADE, LOTE_ECONOMICO, ID_CLASSIFICACAO_FISCAL,
   SEQUENCIAL_GRUPO_ICMS, HABILITA_FATURAMENTO, ID_TIPO_ITEM_EFD, ID_GENERO_ITEM, CODIGO_EX_IPI,
   CODIGO_LST, ALIQUOTA_ICMS_INTERNO, ID_CLASSIFICACAO_ITEM_NFE, DESTACA_IPI_BASE_CALCULO_ICMS, CODIGO_PRODUTO_ANP,
   ANP_PERCENTUAL_MIXGN, PAPEL_IMUNE, NUMERO_RECOPI, DESCRICAO_PRODUTO_ANP)
VALUES
  (:CODIGO_MATERIAL, :CODIGO_GRUPO, :CODIGO_FAMILIA, :CODIGO_MARCA, :CODIGO_IDENTIFICACAO,
   :CODIGO_UNIDADE_MEDIDA, :NOME, :XYZ, :ENDERECAMENTO, :CODIGO_BARRA,
   :PADRAO_CODIGO_BARRA, :ESTOQUE_MINIMO, :ESTOQUE_MAXIMO, :PERIODO_UTILIZACAO, NVL(:LEAD_TIME,0),
   :AGENDAMENTO_COMPRA, :APLICACAO_DIRETA, :CONSUMO_ABC, :VALOR_RELATIVO, :VALOR_ACUMULADO,
   :QUANTIDADE_ACUMULADA, :PERC_IND_QUANTIDADE, :PERC_IND_VALOR, :PER_ACU_QUANTIDADE, :PER_ACU_VALOR,
   :ULTIMA_CONFERENCIA, :PRECO_REVENDA, :TIPO_PRODUTO, :CODIGO_ANTIGO, NVL(:REDUCAO_ICMS,0),
   :CLASSIFICACAO_FISCAL, :SEQUENCIAL_PARAMETROS, :CODIGO_ALMOXARIFADO, DECODE(:TIPO_MATERIAL,NULL,'M',:TIPO_MATERIAL), :FORMA_COMPRA,
   :MINIMO_PARTICIPANTE, :PERMITIR_ALTERACAO_COMPRA, :OBSERVACAO, NVL(:PRECO_VISTA,0), NVL(:PRECO_PRAZO,0),
   NVL(:PRECO_ATACADO,0), :ID_LAYOUT_EXP, NVL(:CUSTO_MERCADO,0), :PESO_LIQUIDO, :PESO_BRUTO,
   :RAZAO_SOCIAL_FABRICANTE, :CGC_FABRICANTE, :PAIS_ORIGEM, :COMPOSICAO1, :COMPOSICAO2,
   :COMPOSICAO3, :ARQUIVO1, :ARQUIVO2, :ARQUIVO3, :ARQUIVO4,
   :ARQUIVO5, :LARGURA, :UTILIZA_LOTE_VALIDADE, :ID_CLASSIF_PIS_COFINS, :ID_CLASSIFICACAO_COFINS,
   :TIPO_DEVOLUCAO_DEFAULT, NVL(:DURABILIDADE_EPI,0), :TIPO_VALIDACAO_DURABILIDADE, :LOTE_ECONOMICO, :ID_CLASSIFICACAO_FISCAL,
   :SEQUENCIAL_GRUPO_ICMS, :HABILITA_FATURAMENTO, :ID_TIPO_ITEM_EFD, :ID_GENERO_ITEM, :CODIGO_EX_IPI,
   :CODIGO_LST, :ALIQUOTA_ICMS_INTERNO, :ID_CLASSIFICACAO_ITEM_NFE, :DESTACA_IPI_BASE_CALCULO_ICMS, :CODIGO_PRODUTO_ANP,
   :ANP_PERCENTUAL_MIXGN, :PAPEL_IMUNE, :NUMERO_RECOPI, :DESCRICAO_PRODUTO_ANP)

[material.update]
param CODIGO_GRUPO = 3
param CODIGO_FAMILIA = 6
param CODIGO_IDENTIFICACAO = 3
param CODIGO_UNIDADE_MEDIDA = 'UN'
param NOME = 'PORCA SEXTAVADA M12 X 50 INOX'
param XYZ = 'X'
param PADRAO_CODIGO_BARRA = 'UI'
param ESTOQUE_MINIMO = 0
param ESTOQUE_MAXIMO = 0
param PERIODO_UTILIZACAO = 'C'
param APLICACAO_DIRETA = 0
param CODIGO_ALMOXARIFADO = 3
param TIPO_MATERIAL = 'M'
param FORMA_COMPRA = 'PC'
param MINIMO_PARTICIPANTE = 3
param PERMITIR_ALTERACAO_COMPRA = 'N'
param PRECO_VISTA = 0
param PRECO_PRAZO = 0
param PRECO_ATACADO = 0
param CUSTO_MERCADO = 0
param PESO_LIQUIDO = 0.05
param PESO_BRUTO = 0.06
param UTILIZA_LOTE_VALIDADE = 'N'
param DURABILIDADE_EPI = 0
param TIPO_VALIDACAO_DURABILIDADE = 'M'
param ID_CLASSIFICACAO_FISCAL = 123
param SEQUENCIAL_GRUPO_ICMS = 101
param HABILITA_FATURAMENTO = 0
param ID_TIPO_ITEM_EFD = 308
param DESTACA_IPI_BASE_CALCULO_ICMS = 0
param PAPEL_IMUNE = 0
param OLD_CODIGO_MATERIAL = 1
UPDATE /*PRG# 1731*/ NUVRA_MAT.Material
   SET CODIGO_GRUPO = :CODIGO_GRUPO,
       CODIGO_FAMILIA = :CODIGO_FAMILIA,
       CODIGO_MARCA = :CODIGO_MARCA,
       CODIGO_IDENTIFICACAO = :CODIGO_IDENTIFICACAO,
       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,
       NOME = :NOME,
       XYZ = :XYZ,
       ENDERECAMENTO = :ENDERECAMENTO,
       CODIGO_BARRA = :CODIGO_BARRA,
       PADRAO_CODIGO_BARRA = :PADRAO_CODIGO_BARRA,
       ESTOQUE_MINIMO = :ESTOQUE_MINIMO,
       ESTOQUE_MAXIMO = :ESTOQUE_MAXIMO,
       PERIODO_UTILIZACAO = :PERIODO_UTILIZACAO,
       LEAD_TIME = NVL(:LEAD_TIME,0),
       AGENDAMENTO_COMPRA = :AGENDAMENTO_COMPRA,
       APLICACAO_DIRETA = :APLICACAO_DIRETA,
       CONSUMO_ABC = :CONSUMO_ABC,
       VALOR_RELATIVO = :VALOR_RELATIVO,
       VALOR_ACUMULADO = :VALOR_ACUMULADO,
       QUANTIDADE_ACUMULADA = :QUANTIDADE_ACUMULADA,
       PERC_IND_QUANTIDADE = :PERC_IND_QUANTIDADE,
       PERC_IND_VALOR = :PERC_IND_VALOR,
       PER_ACU_QUANTIDADE = :PER_ACU_QUANTIDADE,
       PER_ACU_VALOR = :PER_ACU_VALOR,
       ULTIMA_CONFERENCIA = :ULTIMA_CONFERENCIA,
       PRECO_REVENDA = :PRECO_REVENDA,
       TIPO_PRODUTO = :TIPO_PRODUTO,
       CODIGO_ANTIGO = :CODIGO_ANTIGO,
       REDUCAO_ICMS = NVL(:REDUCAO_ICMS,0),
       CLASSIFICACAO_FISCAL = :CLASSIFICACAO_FISCAL,
       SEQUENCIAL_PARAMETROS = :SEQUENCIAL_PARAMETROS,
       CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO,
       TIPO_MATERIAL = DECODE(:TIPO_MATERIAL,NULL,'M',:TIPO_MATERIAL),
       FORMA_COMPRA = :FORMA_COMPRA,
       MINIMO_PARTICIPANTE = :MINIMO_PARTICIPANTE,
       PERMITIR_ALTERACAO_COMPRA = :PERMITIR_ALTERACAO_COMPRA,
       OBSERVACAO = :OBSERVACAO,
       PRECO_VISTA = NVL(:PRECO_VISTA,0),
       PRECO_PRAZO = NVL(:PRECO_PRAZO,0),
       PRECO_ATACADO = NVL(:PRECO_ATACADO,0),
       ID_LAYOUT_EXP = :ID_LAYOUT_EXP,
       CUSTO_MERCADO = NVL(:CUSTO_MERCADO,0),
       PESO_LIQUIDO = :PESO_LIQUIDO,
       PESO_BRUTO = :PESO_BRUTO,
       RAZAO_SOCIAL_FABRICANTE = :RAZAO_SOCIAL_FABRICANTE,
       CGC_FABRICANTE = :CGC_FABRICANTE,
       PAIS_ORIGEM = :PAIS_ORIGEM,
       COMPOSICAO1 = :COMPOSICAO1,
       COMPOSICAO2 = :COMPOSICAO2,
       COMPOSICAO3 = :COMPOSICAO3,
       ARQUIVO1 = :ARQUIVO1,
       ARQUIVO2 = :ARQUIVO2,
       ARQUIVO3 = :ARQUIVO3,
       ARQUIVO4 = :ARQUIVO4,
       ARQUIVO5 = :ARQUIVO5,
       LARGURA = :LARGURA,
       UTILIZA_LOTE_VALIDADE = :UTILIZA_LOTE_VALIDADE,
       ID_CLASSIF_PIS_COFINS = :ID_CLASSIF_PIS_COFINS,
       ID_CLASSIFICACAO_COFINS = :ID_CLASSIFICACAO_COFINS,
       TIPO_DEVOLUCAO_DEFAULT = :TIPO_DEVOLUCAO_DEFAULT,
       DURABILIDADE_EPI = NVL(:DURABILIDADE_EPI,0),
       TIPO_VALIDACAO_DURABILIDADE = :TIPO_VALIDACAO_DURABILIDADE,
       ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL,
       SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS,
       HABILITA_FATURAMENTO = :HABILITA_FATURAMENTO,
       ID_TIPO_ITEM_EFD = :ID_TIPO_ITEM_EFD,
       ID_GENERO_ITEM = :ID_GENERO_ITEM,
       CODIGO_EX_IPI = :CODIGO_EX_IPI,
       CODIGO_LST = :CODIGO_LST,
       ALIQUOTA_ICMS_INTERNO = :ALIQUOTA_ICMS_INTERNO,
       ID_CLASSIFICACAO_ITEM_NFE = :ID_CLASSIFICACAO_ITEM_NFE,
       DESTACA_IPI_BASE_CALCULO_ICMS = :DESTACA_IPI_BASE_CALCULO_ICMS,
       CODIGO_PRODUTO_ANP = :CODIGO_PRODUTO_ANP,
       ANP_PERCENTUAL_MIXGN = :ANP_PERCENTUAL_MIXGN,
       PAPEL_IMUNE = :PAPEL_IMUNE,
       NUMERO_RECOPI = :NUMERO_RECOPI,
       DESCRICAO_PRODUTO_ANP = :DESCRICAO_PRODUTO_ANP,
       ABC = :ABC,
       QUANTIDADE_SERVICO = :QUANTIDADE_SERVICO,
       TIPO_SERVICO = :TIPO_SERVICO,
       ID_CODIGO_ATIVIDADE = :ID_CODIGO_ATIVIDADE
 WHERE CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL

# Deletes the material the insert above creates in the same transaction: a demo material has movements that the server keeps it from losing.
[material.delete]
setup material.insert
param OLD_CODIGO_MATERIAL = 900001
DELETE /*PRG# 1731*/ FROM NUVRA_MAT.Material
 WHERE CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL

[material-detail.code-exists]
expect rows
param codigo_material = 1
select /*PRG# 1731*/ 1 from nuvra_mat.material  where codigo_material = :codigo_material 

# Family 6 has no sales line: the outer join to NUVRA_VEN.LINHA must keep the family row.
[material-detail.family]
expect rows
param CODIGO_FAMILIA = 6
SELECT F.* ,L.CODIGO_LINHA ,G.CODIGO_GRUPO_ICMS ,T.CODIGO_TIPO_EFD FROM NUVRA_MAT.FAMILIA F ,NUVRA_VEN.LINHA L ,NUVRA_VEN.GRUPO_ICMS G ,NUVRA_FIS.TIPO_ITEM_EFD T WHERE T.ID_TIPO_ITEM_EFD(+) = F.ID_TIPO_ITEM_EFD AND G.SEQUENCIAL_GRUPO_ICMS(+) = F.SEQUENCIAL_GRUPO_ICMS AND L.SEQUENCIAL_LINHA(+) = F.SEQUENCIAL_LINHA AND F.CODIGO_FAMILIA = :CODIGO_FAMILIA

[material-detail.group]
expect rows
param familia = 3
param grupo = 1
select /*PRG# 1733*/ nome, ativo from nuvra_mat.grupo g  where codigo_familia = :familia    and codigo_grupo   = :grupo 

[material-detail.lookup-identification]
expect rows
param 1 = '3'
SELECT descricao FROM Nuvra_Mat.Identificacao WHERE codigo_identificacao = :1

[material-detail.lookup-brand]
expect rows
param 1 = '2'
SELECT descricao FROM Nuvra_Mat.Marca WHERE codigo_marca = :1

[material-detail.lookup-unit]
expect rows
param 1 = 'KG'
SELECT descricao FROM Nuvra_Mat.Unidade_Medida WHERE codigo_unidade_medida = :1

[material-detail.lookup-warehouse]
expect rows
param 1 = '3'
param EMPRESA = 1
SELECT nome FROM Nuvra_Mat.v_Almoxarifado WHERE codigo_almoxarifado = :1
AND (CODIGO_EMPRESA=:EMPRESA)

[material-detail.lookup-icms-group]
expect rows
param 1 = '2'
SELECT Descricao FROM NUVRA_VEN.Grupo_Icms WHERE Codigo_Grupo_Icms = :1

[material-detail.lookup-label-layout]
expect rows
param 1 = '1'
SELECT DESCRICAO FROM NUVRA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :1

[material-detail.lookup-efd-type]
expect rows
param 1 = '07'
SELECT descricao, Id_Tipo_Item_Efd FROM nuvra_fis.tipo_item_efd WHERE codigo_tipo_efd = :1

[material-detail.lookup-genre]
expect rows
param 1 = '01'
SELECT descricao, id_genero_item FROM nuvra_fis.Genero_Item WHERE codigo = :1

[material-detail.lookup-nfe-class]
expect rows
param 1 = '02'
SELECT descricao, id_classificacao_item_nfe FROM nuvra_fis.Classificacao_Item_Nfe WHERE codigo = :1

[material-detail.lookup-fiscal-classification]
expect rows
param 1 = '0102.29.90'
SELECT SUBSTR(DESCRICAO,1,255) DESCRICAO_CLASSIFICACAO_FISCAL, id_classificacao_fiscal, CODIGO_NCM FROM NUVRA_FIS.CLASSIFICACAO_FISCAL WHERE CODIGO_CLASSIFICACAO = :1

[material-detail.lookup-return-type]
expect rows
param 1 = '1'
SELECT DESCRICAO FROM NUVRA_MAT.TIPO_DEVOLUCAO WHERE CODIGO_TIPO_DEVOLUCAO = :1

[material-detail.search-family]
expect rows
select /*PRG# 1733*/ nome "Nome", codigo_familia "Código" from nuvra_mat.familia 

[material-detail.search-group]
expect rows
param familia = 6
select /*PRG# 1733*/ nome "Nome", codigo_grupo "Código" from nuvra_mat.grupo  where codigo_familia = :familia    and ativo          = 1 

[material-detail.search-identification]
expect rows
select /*PRG# 1733*/ descricao "Descrição", codigo_identificacao "Código" from nuvra_mat.identificacao 

[material-detail.search-brand]
expect rows
param wordsearch = '%TEC%'
select /*PRG# 1733*/ descricao "Nome", codigo_marca "Código" from nuvra_mat.marca  WHERE Descricao like :wordsearch 

[material-detail.search-unit]
expect rows
select /*PRG# 1733*/ descricao "Descrição", codigo_unidade_medida "Código" from nuvra_mat.unidade_medida 

[material-detail.search-warehouse]
expect rows
param wordsearch = '%ALMOX%'
param EMPRESA = 1
select /*PRG# 1733*/ Nome "Nome", codigo_almoxarifado "Código" from nuvra_mat.v_almoxarifado  WHERE Nome like :wordsearch  AND CODIGO_EMPRESA=:EMPRESA

[material-detail.search-icms-group]
expect rows
SELECT /*PRG# 1733*/ descricao "Descrição", Codigo_Grupo_Icms "Código" FROM NUVRA_VEN.Grupo_Icms

[material-detail.search-return-type]
expect rows
param EMPRESA = 1
SELECT * FROM (
Select /*PRG# 1733*/ codigo_tipo_devolucao "Código", DESCRICAO "Descrição", CODIGO_EMPRESA "Empresa" From Nuvra_mat.tipo_devolucao Where CODIGO_EMPRESA= :EMPRESA
)
/* Clausula WHERE */
/* Clausula ORDER BY */

[material-detail.search-return-type-by-description]
expect rows
param EMPRESA = 1
SELECT * FROM (
Select /*PRG# 1733*/ codigo_tipo_devolucao "Código", DESCRICAO "Descrição", CODIGO_EMPRESA "Empresa" From Nuvra_mat.tipo_devolucao Where CODIGO_EMPRESA= :EMPRESA
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE '%EPI%' 
/* Clausula ORDER BY */

[material-detail.search-fiscal-classification]
expect rows
SELECT * FROM (
Select /*PRG# 1733*/ CODIGO_CLASSIFICACAO "Código", codigo_ncm "Código NCM", substr(DESCRICAO,1,255) "Descrição" From Nuvra_Fis.CLASSIFICACAO_FISCAL
)
/* Clausula WHERE */
/* Clausula ORDER BY */

[material-detail.search-fiscal-classification-by-description]
expect rows
SELECT * FROM (
Select /*PRG# 1733*/ CODIGO_CLASSIFICACAO "Código", codigo_ncm "Código NCM", substr(DESCRICAO,1,255) "Descrição" From Nuvra_Fis.CLASSIFICACAO_FISCAL
)
/* Clausula WHERE */
WHERE Lower("Descrição") LIKE '%caixa%' 
/* Clausula ORDER BY */

[material-detail.search-efd-type]
expect rows
SELECT * FROM (
Select /*PRG# 1733*/ codigo_tipo_efd "Código", descricao "Descrição" From nuvra_fis.tipo_item_efd
)
/* Clausula WHERE */
/* Clausula ORDER BY */

[material-detail.search-genre]
expect rows
SELECT * FROM (
Select /*PRG# 1733*/ codigo "Código", substr(descricao,1,150) "Descrição" From nuvra_fis.Genero_Item
)
/* Clausula WHERE */
/* Clausula ORDER BY */

[material-detail.search-nfe-class]
expect rows
SELECT * FROM (
Select /*PRG# 1733*/ codigo "Código", substr(descricao,1,150) "Descrição" From nuvra_fis.Classificacao_Item_Nfe
)
/* Clausula WHERE */
/* Clausula ORDER BY */

[material-detail.search-label-layout]
expect rows
SELECT * FROM (
Select /*PRG# 1733*/ ID_LAYOUT_EXP "Código", DESCRICAO "Descrição", CODIGO_EMPRESA "Empresa" From Nuvra_Ven.LAYOUT_EXP Where ATIVO = 1
)
/* Clausula WHERE */
/* Clausula ORDER BY */

[material-detail.link-group-suppliers]
param codigo_material = 1
param descricao = 'PORCA SEXTAVADA M12 X 50 INOX'
param codigo_unidade_medida = 'UN'
param codigo_familia = 6
param codigo_grupo = 3
INSERT /*PRG# 1733*/ INTO NUVRA_MAT.Material_Fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material, descricao, codigo_unidade_medida, codigo_material_fornecedor) SELECT nuvra_mat.sq_material_fornecedor.nextval, gf.codigo_fornecedor, :codigo_material, :descricao, :codigo_unidade_medida, :codigo_material FROM NUVRA_MAT.Grupo_Fornecedor gf WHERE gf.codigo_familia = :codigo_familia AND gf.codigo_grupo = :codigo_grupo AND NOT EXISTS (select 1 from nuvra_mat.material_fornecedor mf where mf.codigo_material = :codigo_material and mf.codigo_fornecedor = gf.codigo_fornecedor)

[material-detail.default-unit]
expect rows
param material = 1
SELECT /*PRG# 1733*/ * FROM NUVRA_MAT.Conversao_Unidade WHERE (codigo_material = :material AND unidade_default = 1)

[material-detail.change-history]
expect rows
param DATA_ALTERACAO_INICIAL = DATE TODAY-30
param DATA_ALTERACAO_FINAL = DATE TODAY
param CODIGO_MATERIAL = '6'
SELECT LOG.* FROM( SELECT LOG.CHAVE_TABELA CODIGO_MATERIAL, LOG.DATA_ALTERACAO, LOG.USUARIO, 'MATERIAL' NOME_TABELA, LOG.CHAVE_TABELA, LOG.NOME_CAMPO, LOG.VALOR_ANTERIOR, LOG.VALOR_ATUAL FROM NUVRA.PARAMETRO_LOG LOG WHERE NOME_TABELA = 'NUVRA_MAT.MATERIAL' AND TRUNC(LOG.DATA_ALTERACAO) BETWEEN :DATA_ALTERACAO_INICIAL AND :DATA_ALTERACAO_FINAL ) LOG WHERE LOG.CODIGO_MATERIAL = :CODIGO_MATERIAL AND LOG.NOME_CAMPO NOT IN ('USUARIO_ALTERACAO', 'DATA_ALTERACAO') ORDER BY LOG.DATA_ALTERACAO DESC

[material-detail.block-history]
expect rows
param CODIGO_MATERIAL = 6
SELECT /*PRG# 1733*/ ID_HISTORICO_BLOQUEIO_MATERIAL, DATA, MOTIVO, DECODE(TIPO, 'B', 'Bloqueado', 'Desbloqueado') TIPO, USUARIO FROM NUVRA_mat.HISTORICO_BLOQUEIO_MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL ORDER BY DATA

[unit-conversions.list]
expect rows
param CODIGO_MATERIAL = 1
SELECT /*PRG# 1733*/ V_CONVERSAO_UNIDADE.*, DECODE(UNIDADE_DEFAULT,0,'Não','Sim') DESCRICAO_DEFAULT FROM NUVRA_MAT.V_CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL

[unit-conversions.insert]
param CODIGO_MATERIAL = 1
param UNIDADE_MEDIDA_CONVERSAO = 'PCT'
param FATOR_CONVERSAO = 10
param UNIDADE_DEFAULT = NULL
insert /*PRG# 1733*/ into NUVRA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT) values (:CODIGO_MATERIAL, :UNIDADE_MEDIDA_CONVERSAO, DECODE(:FATOR_CONVERSAO,NULL,0,:FATOR_CONVERSAO), DECODE(:UNIDADE_DEFAULT,NULL,0,:UNIDADE_DEFAULT) )

[unit-conversions.update]
param CODIGO_MATERIAL = 1
param UNIDADE_MEDIDA_CONVERSAO = 'CX'
param FATOR_CONVERSAO = 50
param UNIDADE_DEFAULT = 1
param OLD_CODIGO_MATERIAL = 1
param OLD_UNIDADE_MEDIDA_CONVERSAO = 'CX'
update /*PRG# 1733*/ NUVRA_MAT.CONVERSAO_UNIDADE
   set CODIGO_MATERIAL = :CODIGO_MATERIAL,
       UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA_CONVERSAO,
       FATOR_CONVERSAO = :FATOR_CONVERSAO,
       UNIDADE_DEFAULT = :UNIDADE_DEFAULT
 where CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL and UNIDADE_MEDIDA_CONVERSAO = :OLD_UNIDADE_MEDIDA_CONVERSAO

[unit-conversions.delete]
param OLD_CODIGO_MATERIAL = 1
param OLD_UNIDADE_MEDIDA_CONVERSAO = 'CX'
delete /*PRG# 1733*/ from NUVRA_MAT.CONVERSAO_UNIDADE
 where CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL and UNIDADE_MEDIDA_CONVERSAO = :OLD_UNIDADE_MEDIDA_CONVERSAO

[unit-conversions.other-default]
expect rows
param material = 1
param unidade = 'UN'
SELECT *  FROM NUVRA_MAT.Conversao_Unidade  WHERE (codigo_material = :material   AND  unidade_medida_conversao <> :unidade    AND  unidade_default = 1)

[unit-conversions.search-unit]
expect rows
select descricao "Descrição", codigo_unidade_medida "Código" from nuvra_mat.unidade_medida 

[equivalent-units.list]
expect rows
param CODIGO_MATERIAL = 5
SELECT /*PRG# 1733*/ UE.*, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA FROM NUVRA_MAT.UNIDADE_EQUIVALENTE UE, NUVRA_MAT.UNIDADE_MEDIDA U WHERE U.CODIGO_UNIDADE_MEDIDA = UE.CODIGO_UNIDADE_MEDIDA AND UE.CODIGO_MATERIAL = :CODIGO_MATERIAL

[equivalent-units.insert]
param ID_UNIDADE_EQUIVALENTE = 900001
param CODIGO_MATERIAL = 1
param CODIGO_UNIDADE_MEDIDA = 'PCT'
param FATOR_CONVERSAO = 12
param METODO_CONVERSAO_UNIDADE = 'A'
insert /*PRG# 1733*/ into NUVRA_MAT.UNIDADE_EQUIVALENTE
  (ID_UNIDADE_EQUIVALENTE, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, FATOR_CONVERSAO, METODO_CONVERSAO_UNIDADE)
values
  (:ID_UNIDADE_EQUIVALENTE, :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA, :FATOR_CONVERSAO, :METODO_CONVERSAO_UNIDADE)

[equivalent-units.update]
param CODIGO_UNIDADE_MEDIDA = 'L'
param FATOR_CONVERSAO = 0.001
param METODO_CONVERSAO_UNIDADE = 'E'
param OLD_ID_UNIDADE_EQUIVALENTE = 1
update /*PRG# 1733*/ NUVRA_MAT.UNIDADE_EQUIVALENTE
   set CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,
       FATOR_CONVERSAO = :FATOR_CONVERSAO,
       METODO_CONVERSAO_UNIDADE = :METODO_CONVERSAO_UNIDADE
 where ID_UNIDADE_EQUIVALENTE = :OLD_ID_UNIDADE_EQUIVALENTE

[equivalent-units.delete]
param OLD_ID_UNIDADE_EQUIVALENTE = 1
delete /*PRG# 1733*/ from NUVRA_MAT.UNIDADE_EQUIVALENTE
 where ID_UNIDADE_EQUIVALENTE = :OLD_ID_UNIDADE_EQUIVALENTE

# Material 1 has rows with and without a storage address and identification: the outer joins must keep both.
[warehouses.list]
expect rows
param MATERIAL = 1
SELECT /*PRG# 1733*/ E.*, DECODE(E.ATIVO,1,'Sim','Não') ATIVADO, A.NOME, A.CODIGO_EMPRESA, EA.DESCRICAO ENDERECAMENTO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, I.DESCRICAO DESCRICAO_IDENTIFICACAO, (NUVRA.permissao_empresa(A.CODIGO_EMPRESA)) Permissao FROM NUVRA_MAT.ESTOQUE E, NUVRA_MAT.ALMOXARIFADO A, NUVRA_MAT.ENDERECO_ALMOXARIFADO EA, NUVRA_MAT.UNIDADE_MEDIDA U, NUVRA_MAT.IDENTIFICACAO I WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO AND E.ID_ENDERECO_ALMOXARIFADO = EA.ID_ENDERECO_ALMOXARIFADO(+) AND U.CODIGO_UNIDADE_MEDIDA = E.CODIGO_UNIDADE_MEDIDA AND E.CODIGO_IDENTIFICACAO = I.CODIGO_IDENTIFICACAO (+) AND E.CODIGO_MATERIAL = :MATERIAL

[warehouses.insert]
param CODIGO_ALMOXARIFADO = 2
param CODIGO_MATERIAL = 1
param ID_ENDERECO_ALMOXARIFADO = NULL
param ATIVO = 1
param CODIGO_UNIDADE_MEDIDA = 'UN'
param ESTOQUE_MINIMO = 0
param ESTOQUE_MAXIMO = 0
param CODIGO_IDENTIFICACAO = 3
param XYZ = 'Y'
insert /*PRG# 1733*/ into NUVRA_MAT.ESTOQUE
  (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ID_ENDERECO_ALMOXARIFADO, ATIVO, CODIGO_UNIDADE_MEDIDA, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, CODIGO_IDENTIFICACAO, XYZ)
values
  (:CODIGO_ALMOXARIFADO, :CODIGO_MATERIAL, :ID_ENDERECO_ALMOXARIFADO, :ATIVO, :CODIGO_UNIDADE_MEDIDA, :ESTOQUE_MINIMO, :ESTOQUE_MAXIMO, :CODIGO_IDENTIFICACAO, :XYZ)

[warehouses.update]
param CODIGO_ALMOXARIFADO = 3
param CODIGO_MATERIAL = 1
param ID_ENDERECO_ALMOXARIFADO = 193
param ATIVO = 1
param CODIGO_UNIDADE_MEDIDA = 'UN'
param ESTOQUE_MINIMO = 1500
param ESTOQUE_MAXIMO = 5000
param CODIGO_IDENTIFICACAO = 3
param XYZ = 'Y'
param OLD_CODIGO_ALMOXARIFADO = 3
param OLD_CODIGO_MATERIAL = 1
update /*PRG# 1733*/ NUVRA_MAT.ESTOQUE
   set CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO,
       CODIGO_MATERIAL = :CODIGO_MATERIAL,
       ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO,
       ATIVO = :ATIVO,
       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,
       ESTOQUE_MINIMO = :ESTOQUE_MINIMO,
       ESTOQUE_MAXIMO = :ESTOQUE_MAXIMO,
       CODIGO_IDENTIFICACAO = :CODIGO_IDENTIFICACAO,
       XYZ = :XYZ
 where CODIGO_ALMOXARIFADO = :OLD_CODIGO_ALMOXARIFADO and CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL

[warehouses.delete]
setup warehouses.insert
param OLD_CODIGO_ALMOXARIFADO = 2
param OLD_CODIGO_MATERIAL = 1
delete /*PRG# 1733*/ from NUVRA_MAT.ESTOQUE
 where CODIGO_ALMOXARIFADO = :OLD_CODIGO_ALMOXARIFADO and CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL

[warehouses.movements]
expect rows
param material = 1
param almoxarifado = 3
select /*PRG# 1733*/ * from Nuvra_mat.conta_corrente_estoque
where codigo_material = :material and codigo_almoxarifado = :almoxarifado

[stock.balances]
expect rows
param codigo_material = 1
SELECT /*PRG# 1733*/ t.*, sum(t.quantidade_atual) over () estoque_total FROM ( SELECT s.codigo_material, a.codigo_almoxarifado, a.nome nome_almoxarifado, a.codigo_empresa, nuvra_mat.custo_medio(s.codigo_material, sysdate, a.codigo_empresa) custo_medio, nuvra_mat.estoque_atual_almoxarifado(s.codigo_material,a.codigo_almoxarifado, sysdate) quantidade_atual FROM (select distinct codigo_material, codigo_almoxarifado from NUVRA_MAT.SALDO_ESTOQUE where codigo_material = :codigo_material) s, NUVRA_MAT.ALMOXARIFADO a WHERE a.codigo_almoxarifado = s.codigo_almoxarifado ) t ORDER BY t.codigo_almoxarifado

[stock.last-entry-exit]
expect rows
param CODIGO_MATERIAL = 1
select /*PRG# 1733*/ nuvra_mat.data_ultima_entrada(:CODIGO_MATERIAL, sysdate) ultima_entrada, nuvra_mat.data_ultima_saida(:CODIGO_MATERIAL) ultima_saida from DUAL

[warehouses.search-warehouse]
expect rows
param wordsearch = '%ALMOXARIFADO%'
select Nome "Nome", codigo_almoxarifado "Código" from nuvra_mat.v_almoxarifado  WHERE Nome like :wordsearch AND nuvra.permissao_empresa(codigo_empresa) = 1 order by "Nome"

[warehouses.search-address]
expect rows
SELECT * FROM (
select Descricao "Descrição" from nuvra_mat.endereco_almoxarifado where codigo_almoxarifado =3   and ativo = 1 
)
/* Clausula WHERE */
/* Clausula ORDER BY */

[warehouses.search-address-contains]
expect rows
SELECT * FROM (
select Descricao "Descrição" from nuvra_mat.endereco_almoxarifado where codigo_almoxarifado =3   and ativo = 1 
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE '%RUA A%' 
/* Clausula ORDER BY */

[warehouses.search-unit]
expect rows
select descricao "Descrição", codigo_unidade_medida "Código" from nuvra_mat.unidade_medida 

[warehouses.search-identification]
expect rows
select descricao "Descrição", codigo_identificacao "Código" from nuvra_mat.identificacao 

[warehouses.lookup-warehouse-name]
expect rows
param 1 = '3'
SELECT nome FROM Nuvra_Mat.v_Almoxarifado WHERE codigo_almoxarifado = :1
AND (nuvra.permissao_empresa(codigo_empresa) = 1)

[warehouses.lookup-warehouse-company]
expect rows
param 1 = '3'
SELECT codigo_empresa FROM Nuvra_Mat.v_Almoxarifado WHERE codigo_almoxarifado = :1
AND (nuvra.permissao_empresa(codigo_empresa) = 1)

[warehouses.address]
expect rows
param enderecamento = 'RUA A - PRATELEIRA 01 - NÍVEL 2'
param codigo_almoxarifado = 3
select Descricao "Descrição", id_endereco_almoxarifado "Código", nvl(ativo,1)Status from nuvra_mat.endereco_almoxarifado where descricao = :enderecamento and codigo_almoxarifado = :codigo_almoxarifado

[warehouses.warehouse-allowed]
expect rows
param codigo = 3
select /*PRG# 1733*/ Nome "Nome", codigo_almoxarifado "Código"  from nuvra_mat.v_almoxarifado   WHERE nuvra.permissao_empresa(codigo_empresa) = 1    and codigo_almoxarifado   = :codigo 

[suppliers.list]
expect rows
param codigo_material = 2
SELECT /*PRG# 1733*/ * FROM NUVRA_MAT.V_MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = :codigo_material

[suppliers.insert]
param SEQUENCIAL_MATERIAL_FORNECEDOR = 900001
param CODIGO_FORNECEDOR = 102
param CODIGO_MATERIAL = 1
param DESCRICAO = 'PORCA SEXT. M12X50 INOX A2'
param CODIGO_UNIDADE_MEDIDA = 'UN'
param CODIGO_MATERIAL_FORNECEDOR = '1'
param CATEGORIA = 'FIXAÇÃO'
param SUBCATEGORIA = 'PORCAS'
insert /*PRG# 1733*/ into NUVRA_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR, CATEGORIA, SUBCATEGORIA, GRUPO, SUBGRUPO)
values
  (:SEQUENCIAL_MATERIAL_FORNECEDOR, :CODIGO_FORNECEDOR, :CODIGO_MATERIAL, :DESCRICAO, :CODIGO_UNIDADE_MEDIDA, :CODIGO_MATERIAL_FORNECEDOR, :CATEGORIA, :SUBCATEGORIA, :GRUPO, :SUBGRUPO)

[suppliers.update]
param CODIGO_FORNECEDOR = 146
param CODIGO_MATERIAL = 2
param DESCRICAO = 'AMÔNIA ANIDRA CILINDRO 50 KG'
param CODIGO_UNIDADE_MEDIDA = 'CIL'
param CODIGO_MATERIAL_FORNECEDOR = 'F948945'
param CATEGORIA = 'REFRIGERAÇÃO'
param SUBCATEGORIA = 'FLUIDOS REFRIGERANTES'
param OLD_SEQUENCIAL_MATERIAL_FORNECEDOR = 1
update /*PRG# 1733*/ NUVRA_MAT.MATERIAL_FORNECEDOR
   set CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR,
       CODIGO_MATERIAL = :CODIGO_MATERIAL,
       DESCRICAO = :DESCRICAO,
       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,
       CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR,
       CATEGORIA = :CATEGORIA,
       SUBCATEGORIA = :SUBCATEGORIA,
       GRUPO = :GRUPO,
       SUBGRUPO = :SUBGRUPO
 where SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR

[suppliers.delete]
param OLD_SEQUENCIAL_MATERIAL_FORNECEDOR = 1
delete /*PRG# 1733*/ from NUVRA_MAT.MATERIAL_FORNECEDOR
 where SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR

[suppliers.next-key]
expect rows
SELECT /*PRG# 1733*/ NUVRA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL RESULT FROM DUAL 

[suppliers.duplicate]
expect rows
param codigo_material = 2
param codigo_fornecedor = 146
param codigo_material_fornecedor = 'F948945'
param sequencial_material_fornecedor = 900001
 select 1  from nuvra_mat.material_fornecedor  where codigo_material = :codigo_material  and codigo_fornecedor = :codigo_fornecedor  and codigo_material_fornecedor = :codigo_material_fornecedor  and sequencial_material_fornecedor <> :sequencial_material_fornecedor

[suppliers.delete-all-codes]
param codigo_fornecedor = 143
param codigo_material = 2
DELETE /*PRG# 1733*/ FROM NUVRA_MAT.Material_Fornecedor WHERE codigo_fornecedor = :codigo_fornecedor AND codigo_material = :codigo_material

[suppliers.search-supplier]
expect rows
SELECT * FROM (
SELECT razao_social "Razão Social", codigo_fornecedor "Código", cgc "CGC", nome_fantasia "Fantasia" FROM NUVRA_MAT.Fornecedor
)
/* Clausula WHERE */
/* Clausula ORDER BY */

[suppliers.search-supplier-by-name]
expect rows
SELECT * FROM (
SELECT razao_social "Razão Social", codigo_fornecedor "Código", cgc "CGC", nome_fantasia "Fantasia" FROM NUVRA_MAT.Fornecedor
)
/* Clausula WHERE */
WHERE Upper("Razão Social") LIKE '%PICCININ%' 
/* Clausula ORDER BY */

[suppliers.lookup-name]
expect rows
param 1 = '102'
SELECT Razao_Social FROM Nuvra_Mat.Fornecedor WHERE codigo_fornecedor = :1

[observations.list]
expect rows
param CODIGO_MATERIAL = 2
SELECT /*PRG# 1733*/ * FROM( SELECT ID_OBSERVACAO_MATERIAL, CODIGO_MATERIAL, TRUNC(DATA) DATA, USUARIO, OBSERVACAO FROM NUVRA_MAT.OBSERVACAO_MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL ORDER BY DATA DESC, ID_OBSERVACAO_MATERIAL DESC)

[observations.insert]
param ID_OBSERVACAO_MATERIAL = 900001
param CODIGO_MATERIAL = 2
param OBSERVACAO = 'Cilindro devolvido ao fornecedor após o uso.'
insert /*PRG# 1733*/ into NUVRA_MAT.OBSERVACAO_MATERIAL
  (ID_OBSERVACAO_MATERIAL, CODIGO_MATERIAL, OBSERVACAO)
values
  (:ID_OBSERVACAO_MATERIAL, :CODIGO_MATERIAL, :OBSERVACAO)

[observations.update]
param CODIGO_MATERIAL = 2
param OBSERVACAO = 'Conferir o lacre do cilindro no recebimento.'
param OLD_ID_OBSERVACAO_MATERIAL = 1
update /*PRG# 1733*/ NUVRA_MAT.OBSERVACAO_MATERIAL
   set CODIGO_MATERIAL = :CODIGO_MATERIAL,
       OBSERVACAO = :OBSERVACAO
 where ID_OBSERVACAO_MATERIAL = :OLD_ID_OBSERVACAO_MATERIAL

[observations.delete]
param OLD_ID_OBSERVACAO_MATERIAL = 1
delete /*PRG# 1733*/ from NUVRA_MAT.OBSERVACAO_MATERIAL
 where ID_OBSERVACAO_MATERIAL = :OLD_ID_OBSERVACAO_MATERIAL

[sales-product.read]
expect rows
param CODIGO_MATERIAL = 67
SELECT /*PRG# 1733*/ V.*, I.CODIGO_INSPECAO, I.DESCRICAO DESCRICAO_CERTIFICADO_INSPECAO, LE.DESCRICAO Descricao_Layout_Etq_Interna , C.CODIGO_CAMARA , C.DESCRICAO DESCRICAO_CAMARA , E.DESCRICAO DESCRICAO_ENDERECO , E.BUSCA CODIGO_ENDERECO FROM NUVRA_VEN.V_PRODUTO V, NUVRA_PEC.INSPECAO_FEDERAL I, NUVRA_VEN.LAYOUT_EXP LE , NUVRA_MAT.CAMARA C , NUVRA_MAT.ENDERECO_ALMOXARIFADO E WHERE I.ID_INSPECAO_FEDERAL(+) = V.ID_INSPECAO_FEDERAL AND V.CODIGO_MATERIAL = :CODIGO_MATERIAL AND V.ID_LAYOUT_ETQ_INTERNA = LE.ID_LAYOUT_EXP(+) AND V.ID_CAMARA = C.ID_CAMARA(+) AND V.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO(+)

[sales-product.insert]
param SEQUENCIAL_PRODUTO = 900001
param CODIGO_PRODUTO = '91'
param SEQUENCIAL_LINHA = 202
param CODIGO_UNIDADE_MEDIDA = 'KG'
param DESCRICAO = 'PAPELÃO PARA RECICLAGEM PRENSADO'
param SEQUENCIAL_GRUPO_ICMS = 101
param DESCRICAO_FATURAMENTO = 'PAPELÃO PARA RECICLAGEM PRENSADO'
param TIPO = 'R'
param QUANTIDADE_CAIXA = 1
param CODIGO_ALMOXARIFADO = 1
param CODIGO_material = 91
param ROMANEIO_COMPOSICAO = 0
param VOLUME = 0
param ESPECIE_VOLUME = ' '
param SUBSTITUICAO_PIS_COFINS = 0
param METODO_CONVERSAO_UNIDADE = 'E'
param ID_CLASSIFICACAO_FISCAL = 107
param tipo_frete = 'C'
param TIPO_CLASSIFICACAO = 'CCO'
param SEXO = 'S'
param PRINCIPAL = 1
param quantidade_minima_pecas = 1
param quantidade_maxima_pecas = 99
param NATUREZA = 'P'
param CONVERTE_CAIXA = 'A'
param PERMITE_PEDIDO_SEM_LEITOR = 1
param MOVIMENTACAO_PRODUCAO = 'M'
param TIPO_UNIDADE_EXPEDICAO = 'U'
param TIPO_PESO_PADRAO = 'A'
param FORMA_EXPEDICAO_PADRAO = 'L'
param IMPRIMIR_ETIQUETA_PRODUCAO = 1
param EPDV_QUANTIDADE_SECUNDARIA = 1
param FORMA_MOVIMENTACAO = 'C'
param TIPO_LIMITE_PESO = 'L'
param CODIGO_FAMILIA = 12
param CODIGO_GRUPO = 1
param ID_TIPO_ITEM_EFD = 306
param FORMA_COMPRA = 'PC'
insert /*PRG# 1733*/ into NUVRA_VEN.PRODUTO
  (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, SEQUENCIAL_LINHA, CLASSIFICACAO_FISCAL, CODIGO_UNIDADE_MEDIDA,
   CODIGO_IDENTIFICACAO, ALIQUOTA_ICMS, PESO_BRUTO, PESO_LIQUIDO, ESPECIE_VOLUME,
   MARCA, DESCRICAO, SEQUENCIAL_GRUPO_ICMS, DESCRICAO_FATURAMENTO, CODIGO_SITUACAO_TRIBUTARIA,
   TIPO, DESCRICAO_EXPORTACAO, SIF, QUANTIDADE_CAIXA, QUANTIDADE_CAIXA_PALLET,
   SITUACAO, USUARIO_APROVACAO, DIAS_VALIDADE, DIAS_INCUBACAO, CODIGO_ALMOXARIFADO,
   CODIGO_material, CODIGO_UNIDADE_PESO, ROMANEIO_COMPOSICAO, ID_TAMANHO, EMBALAGEM,
   VOLUME, CODIGO_BARRA, PADRAO_CODIGO_BARRA, SUBSTITUICAO_PIS_COFINS, METODO_CONVERSAO_UNIDADE,
   ID_EMBALAGEM, ID_CLASSIFICACAO_FISCAL, SUBSTITUICAO_RETENCAO, VALOR_UNITARIO_RETENCAO, ALIQUOTA_RETENCAO,
   DESCONTA_DIFERENCA_ICMS, EMBALAGEM_INDIVIDUAL, EMBALAGEM_COLETIVA, REGISTRO_ROTULO, DESCRICAO_MINISTERIO,
   CONVERTE_CAIXA, QUANTIDADE_EMBALAGEM, TEMPO_INCUBACAO, DESCRICAO_CERTIFICADO, NBM,
   tipo_frete, COMESTIVEL, CREDITO_PRESUMIDO, OBSERVACAO, TIPO_CLASSIFICACAO,
   DESCRICAO_ETIQUETA, UTILIZA_PAGAMENTO_ICMS, ID_TIPO_CONSERVACAO, SEXO, PERMITE_CARREGAR_PRODUCAO_DIA,
   REGISTRO_MINISTERIO, CODIGO_TIPO_EMBALAGEM, ID_GRUPO, TARA_PRODUCAO, PRINCIPAL,
   quantidade_minima_pecas, quantidade_maxima_pecas, NATUREZA, CODIGO_INAC, RENDIMENTO_PADRAO,
   PERMITE_PESO_PADRAO, HAM, EMITIR_ETIQUETA, UNIDADE_MEDIDA_INDEA, CODIGO_EMBALAGEM_INDEA,
   ID_FICHA_TECNICA, ID_INSPECAO_FEDERAL, DESTACA_IPI_BASE_CALCULO_ICMS, PERMITE_PEDIDO_SEM_LEITOR, MOVIMENTACAO_PRODUCAO,
   TIPO_UNIDADE_EXPEDICAO, TARA_CARRETILHA, TARA_GANCHEIRA, APURACAO_QUANTIDADE_EXPEDIDA, RENDIMENTO_COMPOSTO,
   FATOR_RASTREABILIDADE_DESOSSA, UTILIZA_GANCHEIRA, VALIDA_PRODUCAO_PESO_PADRAO, VARIACAO_PESO_PADRAO_MINIMO, VARIACAO_PESO_PADRAO_MAXIMO,
   PERCENTUAL_LIMITE_PESO, TIPO_PESO_PADRAO, CPE, LIMITE_PESO_MINIMO, LIMITE_PESO_MAXIMO,
   PERTENCE_VARIAS_FAMILIAS, FORMA_EXPEDICAO_PADRAO, EXIGE_EXPEDIR_TODAS_ETIQUETAS, MULTIPLAS_ETQ_EXPEDICAO, IMPRIMIR_ETIQUETA_PRODUCAO,
   EPDV_QUANTIDADE_SECUNDARIA, ID_LAYOUT_ETQ_INTERNA, FORMA_MOVIMENTACAO, TIPO_PECA, INF_PESO_BRUTO_FECHA_ROMANEIO,
   ENDERECAR_AUTOMATICAMENTE, ID_CAMARA, ID_ENDERECO_ALMOXARIFADO, TARA_VARA, VALIDAR_LIMITE_PESO,
   TIPO_LIMITE_PESO, PESO_EXPED_MINIMO, PESO_EXPED_MAXIMO, UTILIZA_RECIPIENTE_INDUSTRIAL, INGREDIENTES,
   EXIGE_ETIQUETA_INTERNA, CODIGO_GRUPO, CODIGO_FAMILIA, CODIGO_MARCA, ID_TIPO_ITEM_EFD,
   ID_GENERO_ITEM, ID_CLASSIFICACAO_ITEM_NFE, CODIGO_EX_IPI, CODIGO_LST, ALIQUOTA_ICMS_INTERNO,
   CODIGO_PRODUTO_ANP, DESCRICAO_PRODUTO_ANP, ANP_PERCENTUAL_MIXGN, FORMA_COMPRA)
values
  (:SEQUENCIAL_PRODUTO, :CODIGO_PRODUTO, :SEQUENCIAL_LINHA, :CLASSIFICACAO_FISCAL, :CODIGO_UNIDADE_MEDIDA,
   :CODIGO_IDENTIFICACAO, NVL(:ALIQUOTA_ICMS,0), :PESO_BRUTO, :PESO_LIQUIDO, :ESPECIE_VOLUME,
   :MARCA, :DESCRICAO, :SEQUENCIAL_GRUPO_ICMS, :DESCRICAO_FATURAMENTO, :CODIGO_SITUACAO_TRIBUTARIA,
   :TIPO, :DESCRICAO_EXPORTACAO, :SIF, :QUANTIDADE_CAIXA, :QUANTIDADE_CAIXA_PALLET,
   0, 0, NVL(:DIAS_VALIDADE,0), NVL(:DIAS_INCUBACAO,0), :CODIGO_ALMOXARIFADO,
   :CODIGO_material, :CODIGO_UNIDADE_PESO, :ROMANEIO_COMPOSICAO, :ID_TAMANHO, :EMBALAGEM,
   :VOLUME, :CODIGO_BARRA, :PADRAO_CODIGO_BARRA, :SUBSTITUICAO_PIS_COFINS, :METODO_CONVERSAO_UNIDADE,
   :ID_EMBALAGEM, :ID_CLASSIFICACAO_FISCAL, :SUBSTITUICAO_RETENCAO, :VALOR_UNITARIO_RETENCAO, :ALIQUOTA_RETENCAO,
   :DESCONTA_DIFERENCA_ICMS, :EMBALAGEM_INDIVIDUAL, :EMBALAGEM_COLETIVA, :REGISTRO_ROTULO, :DESCRICAO_MINISTERIO,
   :CONVERTE_CAIXA, :QUANTIDADE_EMBALAGEM, :TEMPO_INCUBACAO, :DESCRICAO_CERTIFICADO, :NBM,
   :tipo_frete, :COMESTIVEL, :CREDITO_PRESUMIDO, :OBSERVACAO, :TIPO_CLASSIFICACAO,
   :DESCRICAO_ETIQUETA, :UTILIZA_PAGAMENTO_ICMS, :ID_TIPO_CONSERVACAO, :SEXO, :PERMITE_CARREGAR_PRODUCAO_DIA,
   :REGISTRO_MINISTERIO, :CODIGO_TIPO_EMBALAGEM, :ID_GRUPO, :TARA_PRODUCAO, :PRINCIPAL,
   :quantidade_minima_pecas, :quantidade_maxima_pecas, :NATUREZA, :CODIGO_INAC, :RENDIMENTO_PADRAO,
   :PERMITE_PESO_PADRAO, :HAM, :EMITIR_ETIQUETA, :UNIDADE_MEDIDA_INDEA, :CODIGO_EMBALAGEM_INDEA,
   :ID_FICHA_TECNICA, :ID_INSPECAO_FEDERAL, :DESTACA_IPI_BASE_CALCULO_ICMS, :PERMITE_PEDIDO_SEM_LEITOR, :MOVIMENTACAO_PRODUCAO,
   :TIPO_UNIDADE_EXPEDICAO, :TARA_CARRETILHA, :TARA_GANCHEIRA, :APURACAO_QUANTIDADE_EXPEDIDA, :RENDIMENTO_COMPOSTO,
   :FATOR_RASTREABILIDADE_DESOSSA, :UTILIZA_GANCHEIRA, :VALIDA_PRODUCAO_PESO_PADRAO, :VARIACAO_PESO_PADRAO_MINIMO, :VARIACAO_PESO_PADRAO_MAXIMO,
   :PERCENTUAL_LIMITE_PESO, :TIPO_PESO_PADRAO, :CPE, :LIMITE_PESO_MINIMO, :LIMITE_PESO_MAXIMO,
   :PERTENCE_VARIAS_FAMILIAS, :FORMA_EXPEDICAO_PADRAO, :EXIGE_EXPEDIR_TODAS_ETIQUETAS, :MULTIPLAS_ETQ_EXPEDICAO, :IMPRIMIR_ETIQUETA_PRODUCAO,
   :EPDV_QUANTIDADE_SECUNDARIA, :ID_LAYOUT_ETQ_INTERNA, :FORMA_MOVIMENTACAO, :TIPO_PECA, :INF_PESO_BRUTO_FECHA_ROMANEIO,
   :ENDERECAR_AUTOMATICAMENTE, :ID_CAMARA, :ID_ENDERECO_ALMOXARIFADO, :TARA_VARA, :VALIDAR_LIMITE_PESO,
   :TIPO_LIMITE_PESO, :PESO_EXPED_MINIMO, :PESO_EXPED_MAXIMO, :UTILIZA_RECIPIENTE_INDUSTRIAL, :INGREDIENTES,
   :EXIGE_ETIQUETA_INTERNA, :CODIGO_GRUPO, :CODIGO_FAMILIA, :CODIGO_MARCA, :ID_TIPO_ITEM_EFD,
   :ID_GENERO_ITEM, :ID_CLASSIFICACAO_ITEM_NFE, :CODIGO_EX_IPI, :CODIGO_LST, :ALIQUOTA_ICMS_INTERNO,
   :CODIGO_PRODUTO_ANP, :DESCRICAO_PRODUTO_ANP, :ANP_PERCENTUAL_MIXGN, :FORMA_COMPRA)

[sales-product.update]
param CODIGO_PRODUTO = '67'
param SEQUENCIAL_LINHA = 201
param CODIGO_UNIDADE_MEDIDA = 'KG'
param DESCRICAO = 'ÓLEO DE MOCOTÓ GRANEL'
param SEQUENCIAL_GRUPO_ICMS = 101
param DESCRICAO_FATURAMENTO = 'ÓLEO DE MOCOTÓ GRANEL'
param TIPO = 'R'
param QUANTIDADE_CAIXA = 28
param CODIGO_ALMOXARIFADO = 1
param CODIGO_material = 67
param ROMANEIO_COMPOSICAO = 0
param VOLUME = 0
param ESPECIE_VOLUME = ' '
param SUBSTITUICAO_PIS_COFINS = 0
param METODO_CONVERSAO_UNIDADE = 'E'
param ID_CLASSIFICACAO_FISCAL = NULL
param tipo_frete = 'C'
param TIPO_CLASSIFICACAO = 'CCO'
param SEXO = 'S'
param PRINCIPAL = 1
param quantidade_minima_pecas = 1
param quantidade_maxima_pecas = 99
param NATUREZA = 'P'
param CONVERTE_CAIXA = 'A'
param PERMITE_PEDIDO_SEM_LEITOR = 1
param MOVIMENTACAO_PRODUCAO = 'M'
param TIPO_UNIDADE_EXPEDICAO = 'U'
param TIPO_PESO_PADRAO = 'A'
param FORMA_EXPEDICAO_PADRAO = 'L'
param IMPRIMIR_ETIQUETA_PRODUCAO = 1
param EPDV_QUANTIDADE_SECUNDARIA = 1
param FORMA_MOVIMENTACAO = 'C'
param TIPO_LIMITE_PESO = 'L'
param CODIGO_FAMILIA = 12
param CODIGO_GRUPO = 1
param ID_TIPO_ITEM_EFD = 306
param OLD_SEQUENCIAL_PRODUTO = 1
update /*PRG# 1733*/ NUVRA_VEN.PRODUTO
   set CODIGO_PRODUTO = :CODIGO_PRODUTO,
       SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA,
       CLASSIFICACAO_FISCAL = :CLASSIFICACAO_FISCAL,
       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,
       CODIGO_IDENTIFICACAO = :CODIGO_IDENTIFICACAO,
       ALIQUOTA_ICMS = NVL(:ALIQUOTA_ICMS,0),
       PESO_BRUTO = :PESO_BRUTO,
       PESO_LIQUIDO = :PESO_LIQUIDO,
       ESPECIE_VOLUME = :ESPECIE_VOLUME,
       MARCA = :MARCA,
       DESCRICAO = :DESCRICAO,
       SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS,
       DESCRICAO_FATURAMENTO = :DESCRICAO_FATURAMENTO,
       CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA,
       TIPO = :TIPO,
       DESCRICAO_EXPORTACAO = :DESCRICAO_EXPORTACAO,
       SIF = :SIF,
       QUANTIDADE_CAIXA = :QUANTIDADE_CAIXA,
       QUANTIDADE_CAIXA_PALLET = :QUANTIDADE_CAIXA_PALLET,
       SITUACAO = 0,
       USUARIO_APROVACAO = 0,
       DIAS_VALIDADE = NVL(:DIAS_VALIDADE,0),
       DIAS_INCUBACAO = NVL(:DIAS_INCUBACAO,0),
       CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO,
       CODIGO_material = :CODIGO_material,
       CODIGO_UNIDADE_PESO = :CODIGO_UNIDADE_PESO,
       ROMANEIO_COMPOSICAO = :ROMANEIO_COMPOSICAO,
       ID_TAMANHO = :ID_TAMANHO,
       EMBALAGEM = :EMBALAGEM,
       VOLUME = :VOLUME,
       CODIGO_BARRA = :CODIGO_BARRA,
       PADRAO_CODIGO_BARRA = :PADRAO_CODIGO_BARRA,
       SUBSTITUICAO_PIS_COFINS = :SUBSTITUICAO_PIS_COFINS,
       METODO_CONVERSAO_UNIDADE = :METODO_CONVERSAO_UNIDADE,
       ID_EMBALAGEM = :ID_EMBALAGEM,
       ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL,
       SUBSTITUICAO_RETENCAO = :SUBSTITUICAO_RETENCAO,
       VALOR_UNITARIO_RETENCAO = :VALOR_UNITARIO_RETENCAO,
       ALIQUOTA_RETENCAO = :ALIQUOTA_RETENCAO,
       DESCONTA_DIFERENCA_ICMS = :DESCONTA_DIFERENCA_ICMS,
       EMBALAGEM_INDIVIDUAL = :EMBALAGEM_INDIVIDUAL,
       EMBALAGEM_COLETIVA = :EMBALAGEM_COLETIVA,
       REGISTRO_ROTULO = :REGISTRO_ROTULO,
       DESCRICAO_MINISTERIO = :DESCRICAO_MINISTERIO,
       CONVERTE_CAIXA = :CONVERTE_CAIXA,
       QUANTIDADE_EMBALAGEM = :QUANTIDADE_EMBALAGEM,
       TEMPO_INCUBACAO = :TEMPO_INCUBACAO,
       DESCRICAO_CERTIFICADO = :DESCRICAO_CERTIFICADO,
       NBM = :NBM,
       tipo_frete = :tipo_frete,
       COMESTIVEL = :COMESTIVEL,
       CREDITO_PRESUMIDO = :CREDITO_PRESUMIDO,
       OBSERVACAO = :OBSERVACAO,
       TIPO_CLASSIFICACAO = :TIPO_CLASSIFICACAO,
       DESCRICAO_ETIQUETA = :DESCRICAO_ETIQUETA,
       UTILIZA_PAGAMENTO_ICMS = :UTILIZA_PAGAMENTO_ICMS,
       ID_TIPO_CONSERVACAO = :ID_TIPO_CONSERVACAO,
       SEXO = :SEXO,
       PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA,
       REGISTRO_MINISTERIO = :REGISTRO_MINISTERIO,
       CODIGO_TIPO_EMBALAGEM = :CODIGO_TIPO_EMBALAGEM,
       ID_GRUPO = :ID_GRUPO,
       TARA_PRODUCAO = :TARA_PRODUCAO,
       PRINCIPAL = :PRINCIPAL,
       quantidade_minima_pecas = :quantidade_minima_pecas,
       quantidade_maxima_pecas = :quantidade_maxima_pecas,
       NATUREZA = :NATUREZA,
       CODIGO_INAC = :CODIGO_INAC,
       RENDIMENTO_PADRAO = :RENDIMENTO_PADRAO,
       PERMITE_PESO_PADRAO = :PERMITE_PESO_PADRAO,
       HAM = :HAM,
       EMITIR_ETIQUETA = :EMITIR_ETIQUETA,
       UNIDADE_MEDIDA_INDEA = :UNIDADE_MEDIDA_INDEA,
       CODIGO_EMBALAGEM_INDEA = :CODIGO_EMBALAGEM_INDEA,
       ID_FICHA_TECNICA = :ID_FICHA_TECNICA,
       ID_INSPECAO_FEDERAL = :ID_INSPECAO_FEDERAL,
       DESTACA_IPI_BASE_CALCULO_ICMS = :DESTACA_IPI_BASE_CALCULO_ICMS,
       PERMITE_PEDIDO_SEM_LEITOR = :PERMITE_PEDIDO_SEM_LEITOR,
       MOVIMENTACAO_PRODUCAO = :MOVIMENTACAO_PRODUCAO,
       TIPO_UNIDADE_EXPEDICAO = :TIPO_UNIDADE_EXPEDICAO,
       TARA_CARRETILHA = :TARA_CARRETILHA,
       TARA_GANCHEIRA = :TARA_GANCHEIRA,
       APURACAO_QUANTIDADE_EXPEDIDA = :APURACAO_QUANTIDADE_EXPEDIDA,
       RENDIMENTO_COMPOSTO = :RENDIMENTO_COMPOSTO,
       FATOR_RASTREABILIDADE_DESOSSA = :FATOR_RASTREABILIDADE_DESOSSA,
       UTILIZA_GANCHEIRA = :UTILIZA_GANCHEIRA,
       VALIDA_PRODUCAO_PESO_PADRAO = :VALIDA_PRODUCAO_PESO_PADRAO,
       VARIACAO_PESO_PADRAO_MINIMO = :VARIACAO_PESO_PADRAO_MINIMO,
       VARIACAO_PESO_PADRAO_MAXIMO = :VARIACAO_PESO_PADRAO_MAXIMO,
       PERCENTUAL_LIMITE_PESO = :PERCENTUAL_LIMITE_PESO,
       TIPO_PESO_PADRAO = :TIPO_PESO_PADRAO,
       CPE = :CPE,
       LIMITE_PESO_MINIMO = :LIMITE_PESO_MINIMO,
       LIMITE_PESO_MAXIMO = :LIMITE_PESO_MAXIMO,
       PERTENCE_VARIAS_FAMILIAS = :PERTENCE_VARIAS_FAMILIAS,
       FORMA_EXPEDICAO_PADRAO = :FORMA_EXPEDICAO_PADRAO,
       EXIGE_EXPEDIR_TODAS_ETIQUETAS = :EXIGE_EXPEDIR_TODAS_ETIQUETAS,
       MULTIPLAS_ETQ_EXPEDICAO = :MULTIPLAS_ETQ_EXPEDICAO,
       IMPRIMIR_ETIQUETA_PRODUCAO = :IMPRIMIR_ETIQUETA_PRODUCAO,
       EPDV_QUANTIDADE_SECUNDARIA = :EPDV_QUANTIDADE_SECUNDARIA,
       ID_LAYOUT_ETQ_INTERNA = :ID_LAYOUT_ETQ_INTERNA,
       FORMA_MOVIMENTACAO = :FORMA_MOVIMENTACAO,
       TIPO_PECA = :TIPO_PECA,
       INF_PESO_BRUTO_FECHA_ROMANEIO = :INF_PESO_BRUTO_FECHA_ROMANEIO,
       ENDERECAR_AUTOMATICAMENTE = :ENDERECAR_AUTOMATICAMENTE,
       ID_CAMARA = :ID_CAMARA,
       ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO,
       TARA_VARA = :TARA_VARA,
       VALIDAR_LIMITE_PESO = :VALIDAR_LIMITE_PESO,
       TIPO_LIMITE_PESO = :TIPO_LIMITE_PESO,
       PESO_EXPED_MINIMO = :PESO_EXPED_MINIMO,
       PESO_EXPED_MAXIMO = :PESO_EXPED_MAXIMO,
       UTILIZA_RECIPIENTE_INDUSTRIAL = :UTILIZA_RECIPIENTE_INDUSTRIAL,
       INGREDIENTES = :INGREDIENTES,
       EXIGE_ETIQUETA_INTERNA = :EXIGE_ETIQUETA_INTERNA,
       CODIGO_GRUPO = :CODIGO_GRUPO,
       CODIGO_FAMILIA = :CODIGO_FAMILIA,
       CODIGO_MARCA = :CODIGO_MARCA,
       ID_TIPO_ITEM_EFD = :ID_TIPO_ITEM_EFD
 where SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO

# Deletes the product the insert above creates: a demo product may have child rows.
[sales-product.delete]
setup sales-product.insert
param OLD_SEQUENCIAL_PRODUTO = 900001
delete /*PRG# 1733*/ from NUVRA_VEN.PRODUTO
 where SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO

[sales-product.family-line]
expect rows
param CODIGO_FAMILIA = '12'
SELECT /*PRG# 1733*/ LINHA.CODIGO_LINHA FROM NUVRA_VEN.LINHA, NUVRA_MAT.FAMILIA WHERE FAMILIA.SEQUENCIAL_LINHA = LINHA.SEQUENCIAL_LINHA AND FAMILIA.CODIGO_FAMILIA = :CODIGO_FAMILIA

[sales-product.first-tax-situation]
expect rows
SELECT /*PRG# 1733*/ MIN(codigo_situacao_tributaria) CODIGO FROM NUVRA_FIS.Situacao_Tributaria 

[sales-product.first-icms-group]
expect rows
SELECT MIN(sequencial_grupo_icms) SEQUENCIAL FROM NUVRA_VEN.Grupo_ICMS 

[sales-product.lookup-family-kind]
expect rows
param 1 = '12'
SELECT tipo_produto FROM NUVRA_MAT.Familia WHERE codigo_familia = :1

[sales-product.lookup-family-line]
expect rows
param 1 = '12'
SELECT L.Codigo_Linha FROM NUVRA_MAT.Familia F, NUVRA_VEN.Linha L WHERE F.Codigo_Familia = :1
AND (L.Sequencial_Linha = F.Sequencial_Linha)

[sales-product.lookup-line]
expect rows
param 1 = '1'
SELECT Descricao FROM NUVRA_VEN.Linha WHERE Codigo_Linha = :1

[sales-product.lookup-line-key]
expect rows
param 1 = '1'
SELECT sequencial_linha FROM NUVRA_VEN.Linha WHERE Codigo_Linha = :1

[sales-product.lookup-icms-group]
expect rows
param 1 = '3'
SELECT Descricao FROM NUVRA_VEN.Grupo_Icms WHERE Codigo_Grupo_Icms = :1

[sales-product.lookup-icms-group-key]
expect rows
param 1 = '3'
SELECT sequencial_grupo_icms FROM NUVRA_VEN.Grupo_Icms WHERE Codigo_Grupo_Icms = :1

[sales-product.search-line]
expect rows
SELECT /*PRG# 1733*/ descricao "Descrição", Codigo_Linha "Código" FROM NUVRA_VEN.Linha

[sales-product.search-icms-group]
expect rows
SELECT /*PRG# 1733*/ descricao "Descrição", Codigo_Grupo_Icms "Código" FROM NUVRA_VEN.Grupo_Icms

[sales-product.server-setup]
param p_codigo_material = '67'
begin begin nuvra_ven.pkg_produto.setar_parametros_inciais(:p_codigo_material); end; end;

[sales-product.fiscal-classification]
expect rows
param cod_classificacao = '0102.29.90'
Select /*PRG# 1733*/ id_classificacao_fiscal from nuvra_fis.classificacao_fiscal where codigo_classificacao = :cod_classificacao

[sales-product.stored-keys]
expect rows
param codigo_material = 67
select codigo_identificacao, codigo_grupo, codigo_familia, codigo_marca, id_tipo_item_efd from nuvra_ven.produto p where p.codigo_material = :codigo_material

# Material 279 is also sold by the drum, besides its main unit.
[sales-product.other-unit-products]
expect rows
param MATERIAL = 279
SELECT /*PRG# 1733*/ P.SEQUENCIAL_PRODUTO FROM NUVRA_VEN.PRODUTO P, NUVRA_MAT.MATERIAL M WHERE P.CODIGO_MATERIAL = :MATERIAL AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND P.CODIGO_UNIDADE_MEDIDA <> M.CODIGO_UNIDADE_MEDIDA

[sales-product.copy-tax-data]
param ALIQUOTA_IPI = 0
param PESO_BRUTO = 25.5
param PESO_LIQUIDO = 25
param ESPECIE_VOLUME = 'SACO'
param SEQUENCIAL_GRUPO_ICMS = 101
param ROMANEIO_COMPOSICAO = 0
param SUBSTITUICAO_RETENCAO = 0
param VALOR_UNITARIO_RETENCAO = 0
param ALIQUOTA_RETENCAO = 0
param VOLUME = 0
param TRIBUTA_IPI = 0
param DESTACA_IPI_BASE_CALCULO_ICMS = 0
param SUBSTITUICAO_PIS_COFINS = 0
param DESCONTA_DIFERENCA_ICMS = 0
param PERCENTUAL_LIMITE_PESO = 0
param ID_CLASSIFICACAO_FISCAL = 101
param SEQUENCIAL_PRODUTO = 12
update /*PRG# 1733*/ NUVRA_VEN.PRODUTO set ALIQUOTA_IPI = :ALIQUOTA_IPI, PESO_BRUTO = :PESO_BRUTO, PESO_LIQUIDO = :PESO_LIQUIDO, ESPECIE_VOLUME = :ESPECIE_VOLUME, SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS, ROMANEIO_COMPOSICAO = :ROMANEIO_COMPOSICAO, SUBSTITUICAO_RETENCAO = :SUBSTITUICAO_RETENCAO , VALOR_UNITARIO_RETENCAO = :VALOR_UNITARIO_RETENCAO, ALIQUOTA_RETENCAO = :ALIQUOTA_RETENCAO, VOLUME = :VOLUME, TRIBUTA_IPI = :TRIBUTA_IPI, DESTACA_IPI_BASE_CALCULO_ICMS = :DESTACA_IPI_BASE_CALCULO_ICMS, SUBSTITUICAO_PIS_COFINS = :SUBSTITUICAO_PIS_COFINS, DESCONTA_DIFERENCA_ICMS = :DESCONTA_DIFERENCA_ICMS, PERCENTUAL_LIMITE_PESO = :PERCENTUAL_LIMITE_PESO, ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL where SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO

[family-list.base]
expect rows
SELECT F.*,
       A.NOME NOME_ALMOXARIFADO,
       I.DESCRICAO DESCRICAO_IDENTIFICACAO,
       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       M.DESCRICAO DESCRICAO_MARCA,
       L.CODIGO_LINHA,
       L.DESCRICAO DESCRICAO_LINHA,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO DESCRICAO_GRUPO_ICMS,
       T.CODIGO_TIPO_EFD,
       T.DESCRICAO DESCRICAO_TIPO_ITEM_EFD
  FROM NUVRA_MAT.FAMILIA F,
       NUVRA_MAT.ALMOXARIFADO A,
       NUVRA_MAT.IDENTIFICACAO I,
       NUVRA_MAT.UNIDADE_MEDIDA U,
       NUVRA_MAT.MARCA M,
       NUVRA_VEN.LINHA L,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD T
 WHERE A.CODIGO_ALMOXARIFADO(+) = F.CODIGO_ALMOXARIFADO
   AND I.CODIGO_IDENTIFICACAO(+) = F.CODIGO_IDENTIFICACAO
   AND U.CODIGO_UNIDADE_MEDIDA(+) = F.CODIGO_UNIDADE_MEDIDA
   AND M.CODIGO_MARCA(+) = F.CODIGO_MARCA
   AND L.SEQUENCIAL_LINHA(+) = F.SEQUENCIAL_LINHA
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = F.SEQUENCIAL_GRUPO_ICMS
   AND T.ID_TIPO_ITEM_EFD(+) = F.ID_TIPO_ITEM_EFD
 ORDER BY L.CODIGO_LINHA

[family-list.sorted-by-column]
expect rows
SELECT * FROM (SELECT F.*,
       A.NOME NOME_ALMOXARIFADO,
       I.DESCRICAO DESCRICAO_IDENTIFICACAO,
       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       M.DESCRICAO DESCRICAO_MARCA,
       L.CODIGO_LINHA,
       L.DESCRICAO DESCRICAO_LINHA,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO DESCRICAO_GRUPO_ICMS,
       T.CODIGO_TIPO_EFD,
       T.DESCRICAO DESCRICAO_TIPO_ITEM_EFD
  FROM NUVRA_MAT.FAMILIA F,
       NUVRA_MAT.ALMOXARIFADO A,
       NUVRA_MAT.IDENTIFICACAO I,
       NUVRA_MAT.UNIDADE_MEDIDA U,
       NUVRA_MAT.MARCA M,
       NUVRA_VEN.LINHA L,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD T
 WHERE A.CODIGO_ALMOXARIFADO(+) = F.CODIGO_ALMOXARIFADO
   AND I.CODIGO_IDENTIFICACAO(+) = F.CODIGO_IDENTIFICACAO
   AND U.CODIGO_UNIDADE_MEDIDA(+) = F.CODIGO_UNIDADE_MEDIDA
   AND M.CODIGO_MARCA(+) = F.CODIGO_MARCA
   AND L.SEQUENCIAL_LINHA(+) = F.SEQUENCIAL_LINHA
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = F.SEQUENCIAL_GRUPO_ICMS
   AND T.ID_TIPO_ITEM_EFD(+) = F.ID_TIPO_ITEM_EFD
 ORDER BY L.CODIGO_LINHA) X
/* Clausula ORDER BY */
ORDER BY "NOME"

[family-list.completion-mode]
expect rows
param CODIGO_FAMILIA = 3
SELECT * FROM (SELECT F.*,
       A.NOME NOME_ALMOXARIFADO,
       I.DESCRICAO DESCRICAO_IDENTIFICACAO,
       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       M.DESCRICAO DESCRICAO_MARCA,
       L.CODIGO_LINHA,
       L.DESCRICAO DESCRICAO_LINHA,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO DESCRICAO_GRUPO_ICMS,
       T.CODIGO_TIPO_EFD,
       T.DESCRICAO DESCRICAO_TIPO_ITEM_EFD
  FROM NUVRA_MAT.FAMILIA F,
       NUVRA_MAT.ALMOXARIFADO A,
       NUVRA_MAT.IDENTIFICACAO I,
       NUVRA_MAT.UNIDADE_MEDIDA U,
       NUVRA_MAT.MARCA M,
       NUVRA_VEN.LINHA L,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD T
 WHERE A.CODIGO_ALMOXARIFADO(+) = F.CODIGO_ALMOXARIFADO
   AND I.CODIGO_IDENTIFICACAO(+) = F.CODIGO_IDENTIFICACAO
   AND U.CODIGO_UNIDADE_MEDIDA(+) = F.CODIGO_UNIDADE_MEDIDA
   AND M.CODIGO_MARCA(+) = F.CODIGO_MARCA
   AND L.SEQUENCIAL_LINHA(+) = F.SEQUENCIAL_LINHA
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = F.SEQUENCIAL_GRUPO_ICMS
   AND T.ID_TIPO_ITEM_EFD(+) = F.ID_TIPO_ITEM_EFD
 ORDER BY L.CODIGO_LINHA) WHERE CODIGO_FAMILIA = :CODIGO_FAMILIA

[family-list.filter-test]
SELECT * FROM ( SELECT F.*,
       A.NOME NOME_ALMOXARIFADO,
       I.DESCRICAO DESCRICAO_IDENTIFICACAO,
       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       M.DESCRICAO DESCRICAO_MARCA,
       L.CODIGO_LINHA,
       L.DESCRICAO DESCRICAO_LINHA,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO DESCRICAO_GRUPO_ICMS,
       T.CODIGO_TIPO_EFD,
       T.DESCRICAO DESCRICAO_TIPO_ITEM_EFD
  FROM NUVRA_MAT.FAMILIA F,
       NUVRA_MAT.ALMOXARIFADO A,
       NUVRA_MAT.IDENTIFICACAO I,
       NUVRA_MAT.UNIDADE_MEDIDA U,
       NUVRA_MAT.MARCA M,
       NUVRA_VEN.LINHA L,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD T
 WHERE A.CODIGO_ALMOXARIFADO(+) = F.CODIGO_ALMOXARIFADO
   AND I.CODIGO_IDENTIFICACAO(+) = F.CODIGO_IDENTIFICACAO
   AND U.CODIGO_UNIDADE_MEDIDA(+) = F.CODIGO_UNIDADE_MEDIDA
   AND M.CODIGO_MARCA(+) = F.CODIGO_MARCA
   AND L.SEQUENCIAL_LINHA(+) = F.SEQUENCIAL_LINHA
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = F.SEQUENCIAL_GRUPO_ICMS
   AND T.ID_TIPO_ITEM_EFD(+) = F.ID_TIPO_ITEM_EFD
 ORDER BY L.CODIGO_LINHA) X where ( "NOME" like '%MANUTEN%' AND "LEAD_TIME" >= 0) and 1 = 0/* Clausula ORDER BY */ order by NOME,"CODIGO_FAMILIA" desc

[family-list.filter]
expect rows
SELECT * FROM ( SELECT F.*,
       A.NOME NOME_ALMOXARIFADO,
       I.DESCRICAO DESCRICAO_IDENTIFICACAO,
       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       M.DESCRICAO DESCRICAO_MARCA,
       L.CODIGO_LINHA,
       L.DESCRICAO DESCRICAO_LINHA,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO DESCRICAO_GRUPO_ICMS,
       T.CODIGO_TIPO_EFD,
       T.DESCRICAO DESCRICAO_TIPO_ITEM_EFD
  FROM NUVRA_MAT.FAMILIA F,
       NUVRA_MAT.ALMOXARIFADO A,
       NUVRA_MAT.IDENTIFICACAO I,
       NUVRA_MAT.UNIDADE_MEDIDA U,
       NUVRA_MAT.MARCA M,
       NUVRA_VEN.LINHA L,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD T
 WHERE A.CODIGO_ALMOXARIFADO(+) = F.CODIGO_ALMOXARIFADO
   AND I.CODIGO_IDENTIFICACAO(+) = F.CODIGO_IDENTIFICACAO
   AND U.CODIGO_UNIDADE_MEDIDA(+) = F.CODIGO_UNIDADE_MEDIDA
   AND M.CODIGO_MARCA(+) = F.CODIGO_MARCA
   AND L.SEQUENCIAL_LINHA(+) = F.SEQUENCIAL_LINHA
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = F.SEQUENCIAL_GRUPO_ICMS
   AND T.ID_TIPO_ITEM_EFD(+) = F.ID_TIPO_ITEM_EFD
 ORDER BY L.CODIGO_LINHA) X where ( "NOME" like '%MANUTEN%' AND "LEAD_TIME" >= 0)/* Clausula ORDER BY */ order by NOME,"CODIGO_FAMILIA" desc

[family-list.refresh-row]
expect rows
param pChaveUnica = 6
SELECT * FROM ( SELECT F.*,
       A.NOME NOME_ALMOXARIFADO,
       I.DESCRICAO DESCRICAO_IDENTIFICACAO,
       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       M.DESCRICAO DESCRICAO_MARCA,
       L.CODIGO_LINHA,
       L.DESCRICAO DESCRICAO_LINHA,
       G.CODIGO_GRUPO_ICMS,
       G.DESCRICAO DESCRICAO_GRUPO_ICMS,
       T.CODIGO_TIPO_EFD,
       T.DESCRICAO DESCRICAO_TIPO_ITEM_EFD
  FROM NUVRA_MAT.FAMILIA F,
       NUVRA_MAT.ALMOXARIFADO A,
       NUVRA_MAT.IDENTIFICACAO I,
       NUVRA_MAT.UNIDADE_MEDIDA U,
       NUVRA_MAT.MARCA M,
       NUVRA_VEN.LINHA L,
       NUVRA_VEN.GRUPO_ICMS G,
       NUVRA_FIS.TIPO_ITEM_EFD T
 WHERE A.CODIGO_ALMOXARIFADO(+) = F.CODIGO_ALMOXARIFADO
   AND I.CODIGO_IDENTIFICACAO(+) = F.CODIGO_IDENTIFICACAO
   AND U.CODIGO_UNIDADE_MEDIDA(+) = F.CODIGO_UNIDADE_MEDIDA
   AND M.CODIGO_MARCA(+) = F.CODIGO_MARCA
   AND L.SEQUENCIAL_LINHA(+) = F.SEQUENCIAL_LINHA
   AND G.SEQUENCIAL_GRUPO_ICMS(+) = F.SEQUENCIAL_GRUPO_ICMS
   AND T.ID_TIPO_ITEM_EFD(+) = F.ID_TIPO_ITEM_EFD
 ORDER BY L.CODIGO_LINHA )
 WHERE CODIGO_FAMILIA = :pChaveUnica

[family.insert]
param NOME = 'FERRAMENTAS MANUAIS'
param CODIGO_ALMOXARIFADO = 3
param CLASSIFICACAO_XYZ = 'X'
param CODIGO_IDENTIFICACAO = 2
param APLICACAO_DIRETA = '0'
param LEAD_TIME = 0
param CODIGO_UNIDADE_MEDIDA = 'UN'
param FORMA_COMPRA = 'PC'
param CODIGO_MARCA = 1
param UTILIZA_PRODUTO = 0
param METODO_CONVERSAO_UNIDADE = 'E'
param OBRIGATORIO_CONTROLE_COTA = 0
param IMPRIME_INVENTARIO = '1'
param LOTE_VALIDADE_COMPRA = '0'
param SEQUENCIAL_GRUPO_ICMS = 101
param ESPECIE_VOLUME = 'VOLUME'
param ID_TIPO_ITEM_EFD = 308
param CODIGO_FAMILIA = 900001
insert into NUVRA_MAT.FAMILIA
  (CODIGO_FAMILIA, NOME, CODIGO_ALMOXARIFADO, CLASSIFICACAO_XYZ, CODIGO_IDENTIFICACAO, APLICACAO_DIRETA, LEAD_TIME, CODIGO_UNIDADE_MEDIDA, FORMA_COMPRA, CODIGO_MARCA, TIPO_PRODUTO, UTILIZA_PRODUTO, SEQUENCIAL_LINHA, MARGEM_VENDA, METODO_CONVERSAO_UNIDADE, OBRIGATORIO_CONTROLE_COTA, IMPRIME_INVENTARIO, LOTE_VALIDADE_COMPRA, SEQUENCIAL_GRUPO_ICMS, ESPECIE_VOLUME, ID_TIPO_ITEM_EFD)
values
  (:CODIGO_FAMILIA, :NOME, :CODIGO_ALMOXARIFADO, :CLASSIFICACAO_XYZ, :CODIGO_IDENTIFICACAO, :APLICACAO_DIRETA, :LEAD_TIME, :CODIGO_UNIDADE_MEDIDA, :FORMA_COMPRA, :CODIGO_MARCA, :TIPO_PRODUTO, :UTILIZA_PRODUTO, :SEQUENCIAL_LINHA, :MARGEM_VENDA, :METODO_CONVERSAO_UNIDADE, :OBRIGATORIO_CONTROLE_COTA, :IMPRIME_INVENTARIO, :LOTE_VALIDADE_COMPRA, :SEQUENCIAL_GRUPO_ICMS, :ESPECIE_VOLUME, :ID_TIPO_ITEM_EFD)

[family.update]
param NOME = 'MANUTENÇÃO MECÂNICA'
param CODIGO_ALMOXARIFADO = 3
param CLASSIFICACAO_XYZ = 'X'
param CODIGO_IDENTIFICACAO = 2
param APLICACAO_DIRETA = '0'
param LEAD_TIME = 0
param CODIGO_UNIDADE_MEDIDA = 'UN'
param FORMA_COMPRA = 'PC'
param CODIGO_MARCA = 1
param UTILIZA_PRODUTO = 0
param METODO_CONVERSAO_UNIDADE = 'E'
param OBRIGATORIO_CONTROLE_COTA = 0
param IMPRIME_INVENTARIO = '1'
param LOTE_VALIDADE_COMPRA = '0'
param SEQUENCIAL_GRUPO_ICMS = 101
param ESPECIE_VOLUME = 'VOLUME'
param ID_TIPO_ITEM_EFD = 308
param OLD_CODIGO_FAMILIA = 6
update NUVRA_MAT.FAMILIA
   set NOME = :NOME,
       CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO,
       CLASSIFICACAO_XYZ = :CLASSIFICACAO_XYZ,
       CODIGO_IDENTIFICACAO = :CODIGO_IDENTIFICACAO,
       APLICACAO_DIRETA = :APLICACAO_DIRETA,
       LEAD_TIME = :LEAD_TIME,
       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,
       FORMA_COMPRA = :FORMA_COMPRA,
       CODIGO_MARCA = :CODIGO_MARCA,
       TIPO_PRODUTO = :TIPO_PRODUTO,
       UTILIZA_PRODUTO = :UTILIZA_PRODUTO,
       SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA,
       MARGEM_VENDA = :MARGEM_VENDA,
       METODO_CONVERSAO_UNIDADE = :METODO_CONVERSAO_UNIDADE,
       OBRIGATORIO_CONTROLE_COTA = :OBRIGATORIO_CONTROLE_COTA,
       IMPRIME_INVENTARIO = :IMPRIME_INVENTARIO,
       LOTE_VALIDADE_COMPRA = :LOTE_VALIDADE_COMPRA,
       SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS,
       ESPECIE_VOLUME = :ESPECIE_VOLUME,
       ID_TIPO_ITEM_EFD = :ID_TIPO_ITEM_EFD
 where CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA

[family.delete]
setup family.insert
param OLD_CODIGO_FAMILIA = 900001
delete from NUVRA_MAT.FAMILIA
 where CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA

[family.search-identification]
expect rows
select descricao "Descrição", codigo_identificacao "Código" from nuvra_mat.identificacao

[family.search-brand]
expect rows
select descricao "Descrição", codigo_marca "Código" from nuvra_mat.marca

[family.search-unit]
expect rows
select descricao "Descrição", codigo_unidade_medida "Código" from nuvra_mat.unidade_medida

[family.search-warehouse]
expect rows
param wordsearch = '%DEP%'
select Nome "Nome", codigo_almoxarifado "Código" from nuvra_mat.v_almoxarifado WHERE Nome like :wordsearch  

[family.search-efd-type]
expect rows
select T.DESCRICAO "Descrição", T.CODIGO_TIPO_EFD "Código" from NUVRA_FIS.TIPO_ITEM_EFD T order by T.DESCRICAO

[family.search-icms-group]
expect rows
select G.DESCRICAO "Descrição", G.CODIGO_GRUPO_ICMS "Código" from NUVRA_VEN.GRUPO_ICMS G order by DESCRICAO

[family.search-line]
expect rows
select descricao "Descrição", Codigo_Linha "Código" from NUVRA_VEN.Linha

[family.lookup-identification]
expect rows
param 1 = '1'
SELECT descricao FROM Nuvra_Mat.Identificacao WHERE codigo_identificacao = :1

[family.lookup-brand]
expect rows
param 1 = '1'
SELECT descricao FROM Nuvra_Mat.Marca WHERE codigo_marca = :1

[family.lookup-unit]
expect rows
param 1 = 'UN'
SELECT descricao FROM Nuvra_Mat.Unidade_Medida WHERE codigo_unidade_medida = :1

[family.lookup-warehouse]
expect rows
param 1 = '4'
SELECT nome FROM Nuvra_Mat.v_Almoxarifado WHERE codigo_almoxarifado = :1

[family.lookup-icms-group]
expect rows
param 1 = '1'
SELECT SEQUENCIAL_GRUPO_ICMS, DESCRICAO FROM NUVRA_VEN.GRUPO_ICMS WHERE CODIGO_GRUPO_ICMS = :1

[family.lookup-efd-type]
expect rows
param 1 = '07'
SELECT ID_TIPO_ITEM_EFD, DESCRICAO FROM NUVRA_FIS.TIPO_ITEM_EFD WHERE CODIGO_TIPO_EFD = :1

[family.lookup-line]
expect rows
param 1 = '3'
SELECT Descricao FROM NUVRA_VEN.Linha WHERE Codigo_Linha = :1

[family.line-key]
expect rows
param CODIGO_LINHA = '3'
SELECT LINHA.SEQUENCIAL_LINHA FROM NUVRA_VEN.LINHA WHERE CODIGO_LINHA = :CODIGO_LINHA

# The code is compared with the text column CODIGO_PRODUTO as well: numbers and text must compare as the server compares them.
[copy-materials.origin]
expect rows
param TIPO_MATERIAL = 'M'
param CODIGO_MATERIAL = 67
SELECT TO_CHAR(M.CODIGO_MATERIAL) "Código", M.NOME DESCRICAO, M.CODIGO_UNIDADE_MEDIDA "Unidade"
  FROM NUVRA_MAT.MATERIAL M
 WHERE M.TIPO_MATERIAL = :TIPO_MATERIAL
   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.TIPO_MATERIAL IN ('M', 'S')
UNION ALL
SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO DESCRICAO, P.CODIGO_UNIDADE_MEDIDA "Unidade"
  FROM NUVRA_VEN.PRODUTO P
 WHERE NVL(P.TIPO,'P') = :TIPO_MATERIAL
   AND P.CODIGO_PRODUTO = :CODIGO_MATERIAL
   AND NVL(P.TIPO,'P') = 'P'

[copy-materials.search-origin]
expect rows
SELECT * FROM (
SELECT TO_CHAR(M.CODIGO_MATERIAL) "Código", M.NOME "Descrição", M.CODIGO_UNIDADE_MEDIDA "Unidade"
  FROM NUVRA_MAT.MATERIAL M
 WHERE M.TIPO_MATERIAL = 'M'
   AND M.TIPO_MATERIAL IN ('M', 'S')
UNION ALL
SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição", P.CODIGO_UNIDADE_MEDIDA "Unidade"
  FROM NUVRA_VEN.PRODUTO P
 WHERE NVL(P.TIPO,'P') = 'M'
   AND NVL(P.TIPO,'P') = 'P'
)
/* Clausula WHERE */
/* Clausula ORDER BY */

[copy-materials.search-origin-starting]
expect rows
SELECT * FROM (
SELECT TO_CHAR(M.CODIGO_MATERIAL) "Código", M.NOME "Descrição", M.CODIGO_UNIDADE_MEDIDA "Unidade"
  FROM NUVRA_MAT.MATERIAL M
 WHERE M.TIPO_MATERIAL = 'M'
   AND M.TIPO_MATERIAL IN ('M', 'S')
UNION ALL
SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição", P.CODIGO_UNIDADE_MEDIDA "Unidade"
  FROM NUVRA_VEN.PRODUTO P
 WHERE NVL(P.TIPO,'P') = 'M'
   AND NVL(P.TIPO,'P') = 'P'
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE 'FARINHA%' 
/* Clausula ORDER BY */

[copy-materials.origin-product]
expect rows
param CODIGO_MATERIAL = 67
SELECT SEQUENCIAL_PRODUTO FROM NUVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL

[copy-materials.insert-material]
param NOVO_CODIGO = 900001
param CODIGO_ORIGEM = 285
INSERT INTO NUVRA_MAT.MATERIAL
  (CODIGO_MATERIAL,
   CODIGO_GRUPO, CODIGO_FAMILIA, CODIGO_IDENTIFICACAO, CODIGO_UNIDADE_MEDIDA, NOME,
   ABC, XYZ, ENDERECAMENTO, CODIGO_BARRA, ESTOQUE_MINIMO,
   ESTOQUE_MAXIMO, PERIODO_UTILIZACAO, LEAD_TIME, AGENDAMENTO_COMPRA, APLICACAO_DIRETA,
   CONSUMO_ABC, VALOR_RELATIVO, VALOR_ACUMULADO, QUANTIDADE_ACUMULADA, PERC_IND_QUANTIDADE,
   PERC_IND_VALOR, PER_ACU_QUANTIDADE, PER_ACU_VALOR, ULTIMA_CONFERENCIA, PRECO_REVENDA,
   TIPO_PRODUTO, CODIGO_ANTIGO, REDUCAO_ICMS, CLASSIFICACAO_FISCAL, SEQUENCIAL_PARAMETROS,
   CODIGO_SITUACAO_TRIBUTARIA, CODIGO_ALMOXARIFADO, CODIGO_MARCA, TIPO_MATERIAL, USUARIO_VISTO,
   FORMA_COMPRA, MINIMO_PARTICIPANTE, PERMITIR_ALTERACAO_COMPRA, OBSERVACAO, PRECO_VISTA,
   PRECO_PRAZO, PRECO_ATACADO, CUSTO_MERCADO, ID_LAYOUT_EXP, SEQUENCIAL_GRUPO_ICMS,
   TEMPO_REQUISICAO_MATERIAL, ANTIGO_PRECO_VISTA, ANTIGO_PRECO_PRAZO, ANTIGO_PRECO_ATACADO, ANTIGO_CUSTO_MERCADO,
   DATA_ALTERACAO, USUARIO_ALTERACAO, PESO_LIQUIDO, PESO_BRUTO, COMPOSICAO1,
   COMPOSICAO2, COMPOSICAO3, RAZAO_SOCIAL_FABRICANTE, CGC_FABRICANTE, PAIS_ORIGEM,
   ARQUIVO1, ARQUIVO2, ARQUIVO3, ARQUIVO4, ARQUIVO5,
   LARGURA, UTILIZA_LOTE_VALIDADE, ID_CLASSIF_PIS_COFINS, NCM, SITUACAO,
   ID_CLASSIFICACAO_COFINS, DURABILIDADE_EPI, TIPO_DEVOLUCAO_DEFAULT, TIPO_VALIDACAO_DURABILIDADE, LOTE_ECONOMICO,
   ID_CLASSIFICACAO_FISCAL, CONTROLA_COTA_CONSUMO, HABILITA_FATURAMENTO, ID_TIPO_ITEM_EFD, ID_GENERO_ITEM,
   CODIGO_EX_IPI, CODIGO_LST, ALIQUOTA_ICMS_INTERNO, ID_CLASSIFICACAO_ITEM_NFE, DESTACA_IPI_BASE_CALCULO_ICMS)
SELECT :NOVO_CODIGO,
       CODIGO_GRUPO, CODIGO_FAMILIA, CODIGO_IDENTIFICACAO, CODIGO_UNIDADE_MEDIDA, NOME,
       ABC, XYZ, ENDERECAMENTO, CODIGO_BARRA, ESTOQUE_MINIMO,
       ESTOQUE_MAXIMO, PERIODO_UTILIZACAO, LEAD_TIME, AGENDAMENTO_COMPRA, APLICACAO_DIRETA,
       CONSUMO_ABC, VALOR_RELATIVO, VALOR_ACUMULADO, QUANTIDADE_ACUMULADA, PERC_IND_QUANTIDADE,
       PERC_IND_VALOR, PER_ACU_QUANTIDADE, PER_ACU_VALOR, ULTIMA_CONFERENCIA, PRECO_REVENDA,
       TIPO_PRODUTO, CODIGO_ANTIGO, REDUCAO_ICMS, CLASSIFICACAO_FISCAL, SEQUENCIAL_PARAMETROS,
       CODIGO_SITUACAO_TRIBUTARIA, CODIGO_ALMOXARIFADO, CODIGO_MARCA, TIPO_MATERIAL, USUARIO_VISTO,
       FORMA_COMPRA, MINIMO_PARTICIPANTE, PERMITIR_ALTERACAO_COMPRA, OBSERVACAO, PRECO_VISTA,
       PRECO_PRAZO, PRECO_ATACADO, CUSTO_MERCADO, ID_LAYOUT_EXP, SEQUENCIAL_GRUPO_ICMS,
       TEMPO_REQUISICAO_MATERIAL, ANTIGO_PRECO_VISTA, ANTIGO_PRECO_PRAZO, ANTIGO_PRECO_ATACADO, ANTIGO_CUSTO_MERCADO,
       DATA_ALTERACAO, USUARIO_ALTERACAO, PESO_LIQUIDO, PESO_BRUTO, COMPOSICAO1,
       COMPOSICAO2, COMPOSICAO3, RAZAO_SOCIAL_FABRICANTE, CGC_FABRICANTE, PAIS_ORIGEM,
       ARQUIVO1, ARQUIVO2, ARQUIVO3, ARQUIVO4, ARQUIVO5,
       LARGURA, UTILIZA_LOTE_VALIDADE, ID_CLASSIF_PIS_COFINS, NCM, SITUACAO,
       ID_CLASSIFICACAO_COFINS, DURABILIDADE_EPI, TIPO_DEVOLUCAO_DEFAULT, TIPO_VALIDACAO_DURABILIDADE, LOTE_ECONOMICO,
       ID_CLASSIFICACAO_FISCAL, CONTROLA_COTA_CONSUMO, HABILITA_FATURAMENTO, ID_TIPO_ITEM_EFD, ID_GENERO_ITEM,
       CODIGO_EX_IPI, CODIGO_LST, ALIQUOTA_ICMS_INTERNO, ID_CLASSIFICACAO_ITEM_NFE, DESTACA_IPI_BASE_CALCULO_ICMS
  FROM NUVRA_MAT.MATERIAL
 WHERE CODIGO_MATERIAL = :CODIGO_ORIGEM

[copy-materials.insert-equivalent-units]
setup copy-materials.insert-material
param NOVO_CODIGO = 900001
param CODIGO_ORIGEM = 5
INSERT INTO NUVRA_MAT.UNIDADE_EQUIVALENTE
  (ID_UNIDADE_EQUIVALENTE, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, FATOR_CONVERSAO, METODO_CONVERSAO_UNIDADE)
SELECT NUVRA_MAT.SQ_UNIDADE_EQUIVALENTE.NEXTVAL, :NOVO_CODIGO, CODIGO_UNIDADE_MEDIDA, FATOR_CONVERSAO, METODO_CONVERSAO_UNIDADE
  FROM NUVRA_MAT.UNIDADE_EQUIVALENTE
 WHERE CODIGO_MATERIAL = :CODIGO_ORIGEM

[copy-materials.insert-stock]
setup copy-materials.insert-material
param NOVO_CODIGO = 900001
param CODIGO_ORIGEM = 285
INSERT INTO NUVRA_MAT.ESTOQUE
  (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, ATIVO, CODIGO_IDENTIFICACAO, XYZ)
SELECT :NOVO_CODIGO, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, ATIVO, CODIGO_IDENTIFICACAO, XYZ
  FROM NUVRA_MAT.ESTOQUE
 WHERE CODIGO_MATERIAL = :CODIGO_ORIGEM

[copy-materials.insert-observations]
setup copy-materials.insert-material
param NOVO_CODIGO = 900001
param CODIGO_ORIGEM = 2
INSERT INTO NUVRA_MAT.OBSERVACAO_MATERIAL
  (ID_OBSERVACAO_MATERIAL, CODIGO_MATERIAL, DATA, USUARIO, OBSERVACAO)
SELECT NUVRA_MAT.SQ_OBSERVACAO_MATERIAL.NEXTVAL, :NOVO_CODIGO, DATA, USUARIO, OBSERVACAO
  FROM NUVRA_MAT.OBSERVACAO_MATERIAL
 WHERE CODIGO_MATERIAL = :CODIGO_ORIGEM

[copy-materials.insert-product]
setup copy-materials.insert-material
param NOVO_SEQUENCIAL_PRODUTO = 900001
param NOVO_CODIGO = 900001
param SEQUENCIAL_PRODUTO_ORIGEM = 13
INSERT INTO NUVRA_VEN.PRODUTO
  (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL, CODIGO_BARRA,
   SEQUENCIAL_LINHA, CLASSIFICACAO_FISCAL, CODIGO_UNIDADE_MEDIDA, ALIQUOTA_ICMS, ALIQUOTA_IPI,
   PESO_BRUTO, PESO_LIQUIDO, ESPECIE_VOLUME, MARCA, DESCRICAO,
   SEQUENCIAL_GRUPO_ICMS, TRIBUTA_IPI, DESCRICAO_FATURAMENTO, CODIGO_SITUACAO_TRIBUTARIA, TIPO,
   DESCRICAO_EXPORTACAO, SIF, CODIGO_GRUPO, QUANTIDADE_CAIXA, SITUACAO,
   USUARIO_APROVACAO, DIAS_VALIDADE, DIAS_INCUBACAO, CODIGO_ALMOXARIFADO, PRECO_VENDA,
   ALTERADO, CODIGO_UNIDADE_PESO, FORMA_EXPEDICAO, CUSTO_PRECO_VENDA, ID_TAMANHO,
   EMBALAGEM, VOLUME, ROMANEIO_COMPOSICAO, SUBSTITUICAO_PIS_COFINS, METODO_CONVERSAO_UNIDADE,
   ID_EMBALAGEM, ID_CLASSIFICACAO_FISCAL, SUBSTITUICAO_RETENCAO, VALOR_UNITARIO_RETENCAO, ALIQUOTA_RETENCAO,
   DESCONTA_DIFERENCA_ICMS, EMBALAGEM_INDIVIDUAL, EMBALAGEM_COLETIVA, REGISTRO_ROTULO, DESCRICAO_MINISTERIO,
   ALTERADO2, QUANTIDADE_EMBALAGEM, CONVERTE_CAIXA, DESCRICAO_CERTIFICADO, NBM,
   TIPO_FRETE, CREDITO_PRESUMIDO, COMESTIVEL, OBSERVACAO, TIPO_CLASSIFICACAO,
   QUANTIDADE_CAIXA_PALLET, DESCRICAO_ETIQUETA, SEXO, UTILIZA_PAGAMENTO_ICMS, ID_TIPO_CONSERVACAO,
   PERMITE_CARREGAR_PRODUCAO_DIA, REGISTRO_MINISTERIO, CODIGO_TIPO_EMBALAGEM, RENDIMENTO_PADRAO, ID_GRUPO,
   TARA_PRODUCAO, PRINCIPAL, QUANTIDADE_MINIMA_PECAS, QUANTIDADE_MAXIMA_PECAS, NATUREZA,
   DESTACA_IPI_BASE_CALCULO_ICMS, CODIGO_INAC, TEMPO_INCUBACAO, PERMITE_PESO_PADRAO, HAM,
   EMITIR_ETIQUETA, UNIDADE_MEDIDA_INDEA, CODIGO_EMBALAGEM_INDEA, ID_FICHA_TECNICA, ID_INSPECAO_FEDERAL,
   PERMITE_PEDIDO_SEM_LEITOR, MOVIMENTACAO_PRODUCAO, TIPO_UNIDADE_EXPEDICAO, PERMITE_QUARTEIO, PERMITE_CORTE_MENOR,
   PERMITE_TENDAL, TARA_CARRETILHA, TARA_GANCHEIRA, APURACAO_QUANTIDADE_EXPEDIDA, RENDIMENTO_COMPOSTO,
   FATOR_RASTREABILIDADE_DESOSSA, UTILIZA_GANCHEIRA, VALIDA_PRODUCAO_PESO_PADRAO, VARIACAO_PESO_PADRAO_MINIMO, VARIACAO_PESO_PADRAO_MAXIMO,
   PERCENTUAL_LIMITE_PESO, TIPO_PESO_PADRAO, CPE, QUARTO_TRASEIRO, LIMITE_PESO_MINIMO,
   LIMITE_PESO_MAXIMO, FORMA_EXPEDICAO_PADRAO, ENDERECAR_AUTOMATICAMENTE, ID_CAMARA, ID_ENDERECO_ALMOXARIFADO,
   INGREDIENTES, EXIGE_ETIQUETA_INTERNA, CODIGO_IDENTIFICACAO, CODIGO_MARCA, CODIGO_FAMILIA,
   ID_TIPO_ITEM_EFD, UTILIZA_ATUALIZACAO_ETQ_RECP, TARA_BALANCIM, UTILIZA_PRE_PESAGEM, CALCULA_VALIDADE_SOBRE)
SELECT :NOVO_SEQUENCIAL_PRODUTO, :NOVO_CODIGO, :NOVO_CODIGO, :NOVO_CODIGO,
       SEQUENCIAL_LINHA, CLASSIFICACAO_FISCAL, CODIGO_UNIDADE_MEDIDA, ALIQUOTA_ICMS, ALIQUOTA_IPI,
       PESO_BRUTO, PESO_LIQUIDO, ESPECIE_VOLUME, MARCA, DESCRICAO,
       SEQUENCIAL_GRUPO_ICMS, TRIBUTA_IPI, DESCRICAO_FATURAMENTO, CODIGO_SITUACAO_TRIBUTARIA, TIPO,
       DESCRICAO_EXPORTACAO, SIF, CODIGO_GRUPO, QUANTIDADE_CAIXA, SITUACAO,
       USUARIO_APROVACAO, DIAS_VALIDADE, DIAS_INCUBACAO, CODIGO_ALMOXARIFADO, PRECO_VENDA,
       ALTERADO, CODIGO_UNIDADE_PESO, FORMA_EXPEDICAO, CUSTO_PRECO_VENDA, ID_TAMANHO,
       EMBALAGEM, VOLUME, ROMANEIO_COMPOSICAO, SUBSTITUICAO_PIS_COFINS, METODO_CONVERSAO_UNIDADE,
       ID_EMBALAGEM, ID_CLASSIFICACAO_FISCAL, SUBSTITUICAO_RETENCAO, VALOR_UNITARIO_RETENCAO, ALIQUOTA_RETENCAO,
       DESCONTA_DIFERENCA_ICMS, EMBALAGEM_INDIVIDUAL, EMBALAGEM_COLETIVA, REGISTRO_ROTULO, DESCRICAO_MINISTERIO,
       ALTERADO2, QUANTIDADE_EMBALAGEM, CONVERTE_CAIXA, DESCRICAO_CERTIFICADO, NBM,
       TIPO_FRETE, CREDITO_PRESUMIDO, COMESTIVEL, OBSERVACAO, TIPO_CLASSIFICACAO,
       QUANTIDADE_CAIXA_PALLET, DESCRICAO_ETIQUETA, SEXO, UTILIZA_PAGAMENTO_ICMS, ID_TIPO_CONSERVACAO,
       PERMITE_CARREGAR_PRODUCAO_DIA, REGISTRO_MINISTERIO, CODIGO_TIPO_EMBALAGEM, RENDIMENTO_PADRAO, ID_GRUPO,
       TARA_PRODUCAO, PRINCIPAL, QUANTIDADE_MINIMA_PECAS, QUANTIDADE_MAXIMA_PECAS, NATUREZA,
       DESTACA_IPI_BASE_CALCULO_ICMS, CODIGO_INAC, TEMPO_INCUBACAO, PERMITE_PESO_PADRAO, HAM,
       EMITIR_ETIQUETA, UNIDADE_MEDIDA_INDEA, CODIGO_EMBALAGEM_INDEA, ID_FICHA_TECNICA, ID_INSPECAO_FEDERAL,
       PERMITE_PEDIDO_SEM_LEITOR, MOVIMENTACAO_PRODUCAO, TIPO_UNIDADE_EXPEDICAO, PERMITE_QUARTEIO, PERMITE_CORTE_MENOR,
       PERMITE_TENDAL, TARA_CARRETILHA, TARA_GANCHEIRA, APURACAO_QUANTIDADE_EXPEDIDA, RENDIMENTO_COMPOSTO,
       FATOR_RASTREABILIDADE_DESOSSA, UTILIZA_GANCHEIRA, VALIDA_PRODUCAO_PESO_PADRAO, VARIACAO_PESO_PADRAO_MINIMO, VARIACAO_PESO_PADRAO_MAXIMO,
       PERCENTUAL_LIMITE_PESO, TIPO_PESO_PADRAO, CPE, QUARTO_TRASEIRO, LIMITE_PESO_MINIMO,
       LIMITE_PESO_MAXIMO, FORMA_EXPEDICAO_PADRAO, ENDERECAR_AUTOMATICAMENTE, ID_CAMARA, ID_ENDERECO_ALMOXARIFADO,
       INGREDIENTES, EXIGE_ETIQUETA_INTERNA, CODIGO_IDENTIFICACAO, CODIGO_MARCA, CODIGO_FAMILIA,
       ID_TIPO_ITEM_EFD, UTILIZA_ATUALIZACAO_ETQ_RECP, TARA_BALANCIM, UTILIZA_PRE_PESAGEM, CALCULA_VALIDADE_SOBRE
  FROM NUVRA_VEN.PRODUTO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORIGEM

[copy-materials.insert-composition]
setup copy-materials.insert-material copy-materials.insert-product
param NOVO_SEQUENCIAL_PRODUTO = 900001
param SEQUENCIAL_PRODUTO_ORIGEM = 14
INSERT INTO NUVRA_VEN.COMPOSICAO
  (SEQUENCIAL_COMPOSICAO, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE, BAIXA_ESTOQUE, BONIFICADO, PERCENTUAL_FINANCEIRO, PERCENTUAL_PESO)
SELECT NUVRA_VEN.SQ_COMPOSICAO.NEXTVAL, :NOVO_SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE, BAIXA_ESTOQUE, BONIFICADO, PERCENTUAL_FINANCEIRO, PERCENTUAL_PESO
  FROM NUVRA_VEN.COMPOSICAO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORIGEM

[copy-materials.insert-composition-traceability]
setup copy-materials.insert-material copy-materials.insert-product
param NOVO_SEQUENCIAL_PRODUTO = 900001
param SEQUENCIAL_PRODUTO_ORIGEM = 14
INSERT INTO NUVRA_VEN.COMPOSICAO_RASTREABILIDADE
  (ID_COMPOSICAO_RASTREABILIDADE, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO)
SELECT NUVRA_VEN.SQ_COMPOSICAO_RASTREABILIDADE.NEXTVAL, :NOVO_SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO
  FROM NUVRA_VEN.COMPOSICAO_RASTREABILIDADE
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORIGEM

[copy-materials.insert-product-group]
setup copy-materials.insert-material copy-materials.insert-product
param NOVO_SEQUENCIAL_PRODUTO = 900001
param SEQUENCIAL_PRODUTO_ORIGEM = 4
INSERT INTO NUVRA_VEN.GRUPO_PRODUTO
  (ID_GRUPO_PRODUTO, SEQUENCIAL_PRODUTO, PRODUTO_SUBSTITUIDO)
SELECT NUVRA_VEN.SQ_GRUPO_PRODUTO.NEXTVAL, :NOVO_SEQUENCIAL_PRODUTO, PRODUTO_SUBSTITUIDO
  FROM NUVRA_VEN.GRUPO_PRODUTO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORIGEM

[copy-materials.insert-production-descriptions]
setup copy-materials.insert-material copy-materials.insert-product
param NOVO_SEQUENCIAL_PRODUTO = 900001
param SEQUENCIAL_PRODUTO_ORIGEM = 13
INSERT INTO NUVRA_VEN.PRODUTO_PCP
  (ID_PRODUTO_PCP, SEQUENCIAL_PRODUTO, ID_IDIOMA, DESCRICAO, DESCRICAO_MINISTERIO)
SELECT NUVRA_VEN.SQ_PRODUTO_PCP.NEXTVAL, :NOVO_SEQUENCIAL_PRODUTO, ID_IDIOMA, DESCRICAO, DESCRICAO_MINISTERIO
  FROM NUVRA_VEN.PRODUTO_PCP
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORIGEM

[copy-materials.insert-certificate-composition]
setup copy-materials.insert-material copy-materials.insert-product
param NOVO_SEQUENCIAL_PRODUTO = 900001
param SEQUENCIAL_PRODUTO_ORIGEM = 6
INSERT INTO NUVRA_VEN.COMPOSICAO_CERTIFICADO
  (ID_COMPOSICAO_CERTIFICADO, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PERCENTUAL)
SELECT NUVRA_VEN.SQ_COMPOSICAO_CERTIFICADO.NEXTVAL, :NOVO_SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PERCENTUAL
  FROM NUVRA_VEN.COMPOSICAO_CERTIFICADO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORIGEM

[copy-materials.insert-nutrition-table]
setup copy-materials.insert-material copy-materials.insert-product
param NOVO_SEQUENCIAL_PRODUTO = 900001
param SEQUENCIAL_PRODUTO_ORIGEM = 13
INSERT INTO NUVRA_VEN.TABELA_NUTRICIONAL
  (ID_TABELA_NUTRICIONAL, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PERCENTUAL_DIARIO, CODIGO)
SELECT NUVRA_VEN.SQ_TABELA_NUTRICIONAL.NEXTVAL, :NOVO_SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PERCENTUAL_DIARIO, CODIGO
  FROM NUVRA_VEN.TABELA_NUTRICIONAL
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORIGEM

[copy-materials.insert-similar-pallet-products]
setup copy-materials.insert-material copy-materials.insert-product
param NOVO_SEQUENCIAL_PRODUTO = 900001
param SEQUENCIAL_PRODUTO_ORIGEM = 13
INSERT INTO NUVRA_VEN.PRODUTO_SIMILAR_PALLET
  (ID_PRODUTO_SIMILAR_PALLET, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO)
SELECT NUVRA_VEN.SQ_PRODUTO_SIMILAR_PALLET.NEXTVAL, :NOVO_SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO
  FROM NUVRA_VEN.PRODUTO_SIMILAR_PALLET
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORIGEM

[copy-materials.insert-sales-quotas]
setup copy-materials.insert-material copy-materials.insert-product
param NOVO_SEQUENCIAL_PRODUTO = 900001
param SEQUENCIAL_PRODUTO_ORIGEM = 13
INSERT INTO NUVRA_VEN.COTA_VENDA_PRODUTO
  (ID_COTA_VENDA_PRODUTO, SEQUENCIAL_PRODUTO, ID_COTA_VENDA)
SELECT NUVRA_VEN.SQ_COTA_VENDA_PRODUTO.NEXTVAL, :NOVO_SEQUENCIAL_PRODUTO, ID_COTA_VENDA
  FROM NUVRA_VEN.COTA_VENDA_PRODUTO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORIGEM

[copy-materials.label-layout]
expect rows
param CODIGO_PRODUTO = '67'
SELECT M.ID_LAYOUT_EXP, L.ATIVO
  FROM NUVRA_VEN.PRODUTO P, NUVRA_MAT.MATERIAL M, NUVRA_VEN.LAYOUT_EXP L
 WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND M.ID_LAYOUT_EXP = L.ID_LAYOUT_EXP
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO

[integration.resource-enabled]
param NomeRecurso = 'Familia'
param nomeApi = 'TalvenorWebhooks'
select 1
  from nuvra_mat.integracao_recurso ir, nuvra_mat.integracao_api ia
 where ir.id_integracao_api = ia.id_integracao_api
   and upper(ir.nome_recurso) = upper(:NomeRecurso)
   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')
   and ia.url is not null

[integration.service-name]
param NomeRecurso = 'Produtos'
param nomeApi = 'TalvenorWebhooks'
select ir.stored_procedure Servico
  from nuvra_mat.integracao_recurso ir, nuvra_mat.integracao_api ia
 where ir.id_integracao_api = ia.id_integracao_api
   and upper(ir.nome_recurso) = upper(:NomeRecurso)
   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')
   and ia.url is not null

[integration.resource-name]
param NomeServico = 'produtos'
param nomeApi = 'TalvenorWebhooks'
select ir.nome_recurso Recurso
  from nuvra_mat.integracao_recurso ir, nuvra_mat.integracao_api ia
 where ir.id_integracao_api = ia.id_integracao_api
   and upper(ir.stored_procedure) = upper(:NomeServico)
   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')
   and ia.url is not null

[integration.api]
expect rows
param nome_api = 'TALVENORWEBHOOKS'
select id_integracao_api, nome, url, trim(usuario) usuario, trim(senha) senha
  from nuvra_mat.integracao_api
 where UPPER(nome) = :nome_api

[integration.log-resource]
expect rows
param nome_recurso = 'Produtos'
param stored_procedure = 'PRODUTOS'
select r.id_integracao_recurso, r.id_integracao_api, r.nome_recurso, r.stored_procedure, r.frequencia, r.id_job, r.resolve_automatico, r.ponteiro_integracao, r.ultima_mensagem
  from nuvra_mat.integracao_recurso r
 where upper(r.nome_recurso) = upper(:nome_recurso)
   and upper(r.stored_procedure) like ('%'||upper(:stored_procedure)||'%')
   and rownum <= 1

[integration.pending-log-rows]
param id_integracao_recurso = 1
param id_integracao_log = 900001
param identificador = 'ALTERAÇÃO'
param chave = '67'
select *
  from nuvra_mat.integracao_log
 where id_integracao_recurso = :id_integracao_recurso
   and id_integracao_log < :id_integracao_log
   and identificador = :identificador
   and resolve_integracao = 1
   and chave = :chave

[integration.log-insert]
param id_integracao_log = 900001
param id_integracao_recurso = 1
param timestamp_log = DATE TODAY
param identificador = 'ALTERAÇÃO'
param chave = '67'
param situacao = 'Integração Concluida'
param json_envio = '{"documento":"Produtos","operacao":"update","id_integracao":67}'
param json_retorno = '{"status":"OK","message":"Recebido"}'
param mensagem_retorno = '{"status":"OK","message":"Recebido"}'
param resolve_integracao = 0
insert into nuvra_mat.integracao_log
  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)
values
  (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador, :chave, :situacao, :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao)

[integration.log-resolve]
setup integration.log-insert
param id_resolve_integracao = 900002
param resolve_integracao = 0
param OLD_id_integracao_log = 900001
update nuvra_mat.integracao_log
   set id_resolve_integracao = :id_resolve_integracao,
       resolve_integracao = :resolve_integracao
 where id_integracao_log = :OLD_id_integracao_log

[integration.resource-update]
param ponteiro_integracao = DATE TODAY
param ultima_mensagem = 'Integração OK'
param OLD_id_integracao_recurso = 1
update nuvra_mat.integracao_recurso
   set ponteiro_integracao = :ponteiro_integracao,
       ultima_mensagem = :ultima_mensagem
 where id_integracao_recurso = :OLD_id_integracao_recurso

[publication.material]
expect rows
param codigo_material = 67.0
select codigo_material "codigo_produto", nome "nome", tipo_material "tipo", codigo_unidade_medida "codigo_unidade_medida", codigo_almoxarifado "codigo_almoxarifado", codigo_familia "codigo_familia", codigo_grupo "codigo_grupo" from NUVRA_MAT.MATERIAL where codigo_material = :codigo_material

[publication.sales-product]
expect rows
param sequencial_produto = 1.0
select codigo_produto "codigo_produto", descricao "nome", 'P' "tipo", codigo_unidade_medida "codigo_unidade_medida", codigo_almoxarifado "codigo_almoxarifado", codigo_familia "codigo_familia", codigo_grupo "codigo_grupo" from NUVRA_VEN.PRODUTO where sequencial_produto = :sequencial_produto

# Family 57 does not exist in the demo: the publication then answers that the family was not found.
[publication.family]
param codigo_familia = 57.0
select codigo_familia "codigo_familia", nome "descricao" from NUVRA_MAT.FAMILIA where codigo_familia = :codigo_familia

[invoice-print.company]
expect rows
param nota_entrada = 4.0
 SELECT codigo_empresa
   FROM nuvra_mat.nota_entrada
  WHERE sequencial_nota_entrada = :nota_entrada

# Invoice 1 comes from a producer with a rural property and a carrier: every outer join finds its row.
[invoice-print.header]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 1.0
SELECT /*PRG#7873*/ NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_FORNECEDOR,
       NOTA_ENTRADA.CODIGO_EMPRESA,
       NOTA_ENTRADA.ESPECIE,
       NOTA_ENTRADA.SERIE,
       TO_CHAR(NOTA_ENTRADA.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,
       TO_CHAR(NOTA_ENTRADA.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA,
       NOTA_ENTRADA.TOTAL_PRODUTOS,
       NOTA_ENTRADA.VALOR_TOTAL,
       NOTA_ENTRADA.FRETE,
       NOTA_ENTRADA.OBSERVACOES,
       NOTA_ENTRADA.DESPESAS_ACESSORIAS,
       NOTA_ENTRADA.USO_INTERNO,
       NOTA_ENTRADA.DESCONTOS DESCONTO,
       E.TIPO_ENTIDADE TIPO_PESSOA,
       E.ID_ENTIDADE,
       TO_CHAR(E.CODIGO_ENTIDADE, '00000000') || ' - ' || E.NOME RAZAO_SOCIAL_FORNECEDOR,
       TRANSLATE(E.CPF_CNPJ, '0123456789.-/', '0123456789') CGC_FORNECEDOR,
       NVL(PR.INSCRICAO_PRODUTOR, E.RG_INSCRICAO) IE_FORNECEDOR,
       NVL(PR.DESCRICAO, E.ENDERECO || ' ' || E.NUMERO) ENDERECO_FORNECEDOR,
       NVL(PR.BAIRRO, E.BAIRRO) BAIRRO_FORNECEDOR,
       NVL(C.DESCRICAO, E.CIDADE) CIDADE_FORNECEDOR,
       NVL(PR.CEP, E.CEP) CEP_FORNECEDOR,
       E.FONE FONE_FORNECEDOR,
       NVL(C.UF, E.UF) UF_FORNECEDOR,
       E.REGIME_ESPECIAL,
       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       SUBSTR(CATEGORIA_NOTA_ENTRADA.DESCRICAO, 1, 40) NOME_CATEGORIA,
       CATEGORIA_NOTA_ENTRADA.FRETE EH_FRETE,
       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA,
       (SELECT SUM(I.QUANTIDADE_UND) FROM NUVRA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,
       NVL(TRANSPORTADORA.PLACA_VEICULO, NVL(NOTA_ENTRADA.PLACA_VEICULO, 'DVS')) PLACA_CAMINHAO,
       NOTA_ENTRADA.ESPECIE_VOLUMES,
       NOTA_ENTRADA.PESO_BRUTO,
       NOTA_ENTRADA.PESO_LIQUIDO,
       DECODE(TRANSPORTADORA.RAZAO_SOCIAL, 'PROPRIO', 1, 2) TIPO_FRETE,
       NUVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       NUVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_CALCULO_ICMS,
       NUVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,
       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI
  FROM NUVRA_MAT.NOTA_ENTRADA,
       NUVRA_FIS.EMPRESA,
       NUVRA_MAT.CATEGORIA_NOTA_ENTRADA,
       NUVRA_MAT.FORNECEDOR F,
       NUVRA_VEN.ENTIDADE E,
       NUVRA_PEC.PROPRIEDADE_RURAL PR,
       NUVRA_FIN.CEP,
       NUVRA_FIN.CIDADE C,
       NUVRA_VEN.TRANSPORTADORA,
       NUVRA_MAT.NATUREZA_OPERACAO
 WHERE EMPRESA.CODIGO_EMPRESA = NOTA_ENTRADA.CODIGO_EMPRESA
   AND CATEGORIA_NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA
   AND F.CODIGO_FORNECEDOR = NOTA_ENTRADA.CODIGO_FORNECEDOR
   AND F.ID_ENTIDADE = E.ID_ENTIDADE
   AND PR.ID_PROPRIEDADE_RURAL(+) = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL
   AND CEP.CEP(+) = PR.CEP
   AND C.ID_CIDADE(+) = CEP.CODIGO_CIDADE
   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = NUVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

# Invoice 3 has neither rural property nor carrier: the header row must still come back, with "O Mesmo" as carrier.
[invoice-print.header-without-property]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 3.0
SELECT /*PRG#7873*/ NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_FORNECEDOR,
       NOTA_ENTRADA.CODIGO_EMPRESA,
       NOTA_ENTRADA.ESPECIE,
       NOTA_ENTRADA.SERIE,
       TO_CHAR(NOTA_ENTRADA.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,
       TO_CHAR(NOTA_ENTRADA.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA,
       NOTA_ENTRADA.TOTAL_PRODUTOS,
       NOTA_ENTRADA.VALOR_TOTAL,
       NOTA_ENTRADA.FRETE,
       NOTA_ENTRADA.OBSERVACOES,
       NOTA_ENTRADA.DESPESAS_ACESSORIAS,
       NOTA_ENTRADA.USO_INTERNO,
       NOTA_ENTRADA.DESCONTOS DESCONTO,
       E.TIPO_ENTIDADE TIPO_PESSOA,
       E.ID_ENTIDADE,
       TO_CHAR(E.CODIGO_ENTIDADE, '00000000') || ' - ' || E.NOME RAZAO_SOCIAL_FORNECEDOR,
       TRANSLATE(E.CPF_CNPJ, '0123456789.-/', '0123456789') CGC_FORNECEDOR,
       NVL(PR.INSCRICAO_PRODUTOR, E.RG_INSCRICAO) IE_FORNECEDOR,
       NVL(PR.DESCRICAO, E.ENDERECO || ' ' || E.NUMERO) ENDERECO_FORNECEDOR,
       NVL(PR.BAIRRO, E.BAIRRO) BAIRRO_FORNECEDOR,
       NVL(C.DESCRICAO, E.CIDADE) CIDADE_FORNECEDOR,
       NVL(PR.CEP, E.CEP) CEP_FORNECEDOR,
       E.FONE FONE_FORNECEDOR,
       NVL(C.UF, E.UF) UF_FORNECEDOR,
       E.REGIME_ESPECIAL,
       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       SUBSTR(CATEGORIA_NOTA_ENTRADA.DESCRICAO, 1, 40) NOME_CATEGORIA,
       CATEGORIA_NOTA_ENTRADA.FRETE EH_FRETE,
       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA,
       (SELECT SUM(I.QUANTIDADE_UND) FROM NUVRA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,
       NVL(TRANSPORTADORA.PLACA_VEICULO, NVL(NOTA_ENTRADA.PLACA_VEICULO, 'DVS')) PLACA_CAMINHAO,
       NOTA_ENTRADA.ESPECIE_VOLUMES,
       NOTA_ENTRADA.PESO_BRUTO,
       NOTA_ENTRADA.PESO_LIQUIDO,
       DECODE(TRANSPORTADORA.RAZAO_SOCIAL, 'PROPRIO', 1, 2) TIPO_FRETE,
       NUVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       NUVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_CALCULO_ICMS,
       NUVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,
       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI
  FROM NUVRA_MAT.NOTA_ENTRADA,
       NUVRA_FIS.EMPRESA,
       NUVRA_MAT.CATEGORIA_NOTA_ENTRADA,
       NUVRA_MAT.FORNECEDOR F,
       NUVRA_VEN.ENTIDADE E,
       NUVRA_PEC.PROPRIEDADE_RURAL PR,
       NUVRA_FIN.CEP,
       NUVRA_FIN.CIDADE C,
       NUVRA_VEN.TRANSPORTADORA,
       NUVRA_MAT.NATUREZA_OPERACAO
 WHERE EMPRESA.CODIGO_EMPRESA = NOTA_ENTRADA.CODIGO_EMPRESA
   AND CATEGORIA_NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA
   AND F.CODIGO_FORNECEDOR = NOTA_ENTRADA.CODIGO_FORNECEDOR
   AND F.ID_ENTIDADE = E.ID_ENTIDADE
   AND PR.ID_PROPRIEDADE_RURAL(+) = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL
   AND CEP.CEP(+) = PR.CEP
   AND C.ID_CIDADE(+) = CEP.CODIGO_CIDADE
   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = NUVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

[invoice-print.header-client-entity]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 2.0
SELECT /*PRG#7873*/ NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_FORNECEDOR,
       NOTA_ENTRADA.CODIGO_EMPRESA,
       NOTA_ENTRADA.ESPECIE,
       NOTA_ENTRADA.SERIE,
       TO_CHAR(NOTA_ENTRADA.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,
       TO_CHAR(NOTA_ENTRADA.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA,
       TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_ENTRADA,
       NOTA_ENTRADA.TOTAL_PRODUTOS,
       NOTA_ENTRADA.VALOR_TOTAL,
       NOTA_ENTRADA.FRETE,
       NOTA_ENTRADA.OBSERVACOES,
       NOTA_ENTRADA.DESPESAS_ACESSORIAS,
       NOTA_ENTRADA.USO_INTERNO,
       NOTA_ENTRADA.DESCONTOS DESCONTO,
       E.TIPO_ENTIDADE TIPO_PESSOA,
       E.ID_ENTIDADE,
       TO_CHAR(E.CODIGO_ENTIDADE, '00000000') || ' - ' || E.NOME RAZAO_SOCIAL_FORNECEDOR,
       TRANSLATE(E.CPF_CNPJ, '0123456789.-/', '0123456789') CGC_FORNECEDOR,
       NVL(PR.INSCRICAO_PRODUTOR, E.RG_INSCRICAO) IE_FORNECEDOR,
       NVL(PR.DESCRICAO, E.ENDERECO || ' ' || E.NUMERO) ENDERECO_FORNECEDOR,
       NVL(PR.BAIRRO, E.BAIRRO) BAIRRO_FORNECEDOR,
       NVL(C.DESCRICAO, E.CIDADE) CIDADE_FORNECEDOR,
       NVL(PR.CEP, E.CEP) CEP_FORNECEDOR,
       E.FONE FONE_FORNECEDOR,
       NVL(C.UF, E.UF) UF_FORNECEDOR,
       E.REGIME_ESPECIAL,
       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       SUBSTR(CATEGORIA_NOTA_ENTRADA.DESCRICAO, 1, 40) NOME_CATEGORIA,
       CATEGORIA_NOTA_ENTRADA.FRETE EH_FRETE,
       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA,
       (SELECT SUM(I.QUANTIDADE_UND) FROM NUVRA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,
       NVL(TRANSPORTADORA.PLACA_VEICULO, NVL(NOTA_ENTRADA.PLACA_VEICULO, 'DVS')) PLACA_CAMINHAO,
       NOTA_ENTRADA.ESPECIE_VOLUMES,
       NOTA_ENTRADA.PESO_BRUTO,
       NOTA_ENTRADA.PESO_LIQUIDO,
       DECODE(TRANSPORTADORA.RAZAO_SOCIAL, 'PROPRIO', 1, 2) TIPO_FRETE,
       NUVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       NUVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_CALCULO_ICMS,
       NUVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,
       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI
  FROM NUVRA_MAT.NOTA_ENTRADA,
       NUVRA_FIS.EMPRESA,
       NUVRA_MAT.CATEGORIA_NOTA_ENTRADA,
       NUVRA_FIN.CLIENTE CL,
       NUVRA_VEN.ENTIDADE E,
       NUVRA_PEC.PROPRIEDADE_RURAL PR,
       NUVRA_FIN.CEP,
       NUVRA_FIN.CIDADE C,
       NUVRA_VEN.TRANSPORTADORA,
       NUVRA_MAT.NATUREZA_OPERACAO
 WHERE EMPRESA.CODIGO_EMPRESA = NOTA_ENTRADA.CODIGO_EMPRESA
   AND CATEGORIA_NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA
   AND NOTA_ENTRADA.CODIGO_CLIENTE = CL.CODIGO_CLIENTE
   AND CL.ID_ENTIDADE = E.ID_ENTIDADE
   AND PR.ID_PROPRIEDADE_RURAL(+) = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL
   AND CEP.CEP(+) = PR.CEP
   AND C.ID_CIDADE(+) = CEP.CODIGO_CIDADE
   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = NUVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

[invoice-print.continuous-header]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 7.0
SELECT /*PRG #7955*/ NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_FORNECEDOR,
       NOTA_ENTRADA.CODIGO_EMPRESA,
       NOTA_ENTRADA.ESPECIE,
       NOTA_ENTRADA.SERIE,
       TO_CHAR(NOTA_ENTRADA.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,
       TO_CHAR(NOTA_ENTRADA.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA,
       TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_ENTRADA,
       NOTA_ENTRADA.TOTAL_PRODUTOS,
       NOTA_ENTRADA.VALOR_TOTAL,
       NOTA_ENTRADA.FRETE,
       NOTA_ENTRADA.OBSERVACOES,
       NOTA_ENTRADA.DESPESAS_ACESSORIAS,
       NOTA_ENTRADA.USO_INTERNO,
       NOTA_ENTRADA.DESCONTOS DESCONTO,
       E.TIPO_ENTIDADE TIPO_PESSOA,
       E.ID_ENTIDADE,
       TO_CHAR(E.CODIGO_ENTIDADE, '00000000') || ' - ' || E.NOME RAZAO_SOCIAL_FORNECEDOR,
       TRANSLATE(E.CPF_CNPJ, '0123456789.-/', '0123456789') CGC_FORNECEDOR,
       NVL(PR.INSCRICAO_PRODUTOR, E.RG_INSCRICAO) IE_FORNECEDOR,
       NVL(PR.DESCRICAO, E.ENDERECO || ' ' || E.NUMERO) ENDERECO_FORNECEDOR,
       NVL(PR.BAIRRO, E.BAIRRO) BAIRRO_FORNECEDOR,
       NVL(C.DESCRICAO, E.CIDADE) CIDADE_FORNECEDOR,
       NVL(PR.CEP, E.CEP) CEP_FORNECEDOR,
       E.FONE FONE_FORNECEDOR,
       NVL(C.UF, E.UF) UF_FORNECEDOR,
       E.REGIME_ESPECIAL,
       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       SUBSTR(CATEGORIA_NOTA_ENTRADA.DESCRICAO, 1, 40) NOME_CATEGORIA,
       CATEGORIA_NOTA_ENTRADA.FRETE EH_FRETE,
       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA,
       (SELECT SUM(I.QUANTIDADE_UND) FROM NUVRA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,
       NVL(TRANSPORTADORA.PLACA_VEICULO, NVL(NOTA_ENTRADA.PLACA_VEICULO, 'DVS')) PLACA_CAMINHAO,
       NOTA_ENTRADA.ESPECIE_VOLUMES,
       NOTA_ENTRADA.PESO_BRUTO,
       NOTA_ENTRADA.PESO_LIQUIDO,
       DECODE(TRANSPORTADORA.RAZAO_SOCIAL, 'PROPRIO', 1, 2) TIPO_FRETE,
       NUVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       NUVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_CALCULO_ICMS,
       NUVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,
       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI
  FROM NUVRA_MAT.NOTA_ENTRADA,
       NUVRA_FIS.EMPRESA,
       NUVRA_MAT.CATEGORIA_NOTA_ENTRADA,
       NUVRA_FIN.CLIENTE CL,
       NUVRA_VEN.ENTIDADE E,
       NUVRA_PEC.PROPRIEDADE_RURAL PR,
       NUVRA_FIN.CEP,
       NUVRA_FIN.CIDADE C,
       NUVRA_VEN.TRANSPORTADORA,
       NUVRA_MAT.NATUREZA_OPERACAO
 WHERE EMPRESA.CODIGO_EMPRESA = NOTA_ENTRADA.CODIGO_EMPRESA
   AND CATEGORIA_NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA
   AND NOTA_ENTRADA.CODIGO_CLIENTE = CL.CODIGO_CLIENTE
   AND CL.ID_ENTIDADE = E.ID_ENTIDADE
   AND PR.ID_PROPRIEDADE_RURAL(+) = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL
   AND CEP.CEP(+) = PR.CEP
   AND C.ID_CIDADE(+) = CEP.CODIGO_CIDADE
   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = NUVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

[invoice-print.services-layout-header]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 10.0
SELECT /*PRG #8153*/ NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_FORNECEDOR,
       NOTA_ENTRADA.CODIGO_EMPRESA,
       NOTA_ENTRADA.ESPECIE,
       NOTA_ENTRADA.SERIE,
       TO_CHAR(NOTA_ENTRADA.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,
       TO_CHAR(NOTA_ENTRADA.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA,
       NOTA_ENTRADA.TOTAL_PRODUTOS,
       NOTA_ENTRADA.VALOR_TOTAL,
       NOTA_ENTRADA.FRETE,
       NOTA_ENTRADA.OBSERVACOES,
       NOTA_ENTRADA.DESPESAS_ACESSORIAS,
       NOTA_ENTRADA.USO_INTERNO,
       NOTA_ENTRADA.DESCONTOS DESCONTO,
       E.TIPO_ENTIDADE TIPO_PESSOA,
       E.ID_ENTIDADE,
       TO_CHAR(E.CODIGO_ENTIDADE, '00000000') || ' - ' || E.NOME RAZAO_SOCIAL_FORNECEDOR,
       TRANSLATE(E.CPF_CNPJ, '0123456789.-/', '0123456789') CGC_FORNECEDOR,
       NVL(PR.INSCRICAO_PRODUTOR, E.RG_INSCRICAO) IE_FORNECEDOR,
       NVL(PR.DESCRICAO, E.ENDERECO || ' ' || E.NUMERO) ENDERECO_FORNECEDOR,
       NVL(PR.BAIRRO, E.BAIRRO) BAIRRO_FORNECEDOR,
       NVL(C.DESCRICAO, E.CIDADE) CIDADE_FORNECEDOR,
       NVL(PR.CEP, E.CEP) CEP_FORNECEDOR,
       E.FONE FONE_FORNECEDOR,
       NVL(C.UF, E.UF) UF_FORNECEDOR,
       E.REGIME_ESPECIAL,
       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       SUBSTR(CATEGORIA_NOTA_ENTRADA.DESCRICAO, 1, 40) NOME_CATEGORIA,
       CATEGORIA_NOTA_ENTRADA.FRETE EH_FRETE,
       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA,
       (SELECT SUM(I.QUANTIDADE_UND) FROM NUVRA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,
       NVL(TRANSPORTADORA.PLACA_VEICULO, NVL(NOTA_ENTRADA.PLACA_VEICULO, 'DVS')) PLACA_CAMINHAO,
       NOTA_ENTRADA.ESPECIE_VOLUMES,
       NOTA_ENTRADA.PESO_BRUTO,
       NOTA_ENTRADA.PESO_LIQUIDO,
       DECODE(TRANSPORTADORA.RAZAO_SOCIAL, 'PROPRIO', 1, 2) TIPO_FRETE,
       NUVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       NUVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_CALCULO_ICMS,
       NUVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,
       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI
  FROM NUVRA_MAT.NOTA_ENTRADA,
       NUVRA_FIS.EMPRESA,
       NUVRA_MAT.CATEGORIA_NOTA_ENTRADA,
       NUVRA_MAT.FORNECEDOR F,
       NUVRA_VEN.ENTIDADE E,
       NUVRA_PEC.PROPRIEDADE_RURAL PR,
       NUVRA_FIN.CEP,
       NUVRA_FIN.CIDADE C,
       NUVRA_VEN.TRANSPORTADORA,
       NUVRA_MAT.NATUREZA_OPERACAO
 WHERE EMPRESA.CODIGO_EMPRESA = NOTA_ENTRADA.CODIGO_EMPRESA
   AND CATEGORIA_NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA
   AND F.CODIGO_FORNECEDOR = NOTA_ENTRADA.CODIGO_FORNECEDOR
   AND F.ID_ENTIDADE = E.ID_ENTIDADE
   AND PR.ID_PROPRIEDADE_RURAL(+) = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL
   AND CEP.CEP(+) = PR.CEP
   AND C.ID_CIDADE(+) = CEP.CODIGO_CIDADE
   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = NUVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

[invoice-print.items]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 6.0
SELECT /*PRG#7783*/ I.QUANTIDADE_UND,
       I.UNIDADE_ENTRADA,
       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,
       I.VALOR_TOTAL,
       I.CODIGO_SITUACAO_TRIBUTARIA,
       M.CODIGO_MATERIAL,
       NVL(I.DETALHES, M.NOME) DESCRICAO,
       C.CODIGO_NCM,
       0 DESCONTO,
       I.ICMS ALIQUOTA_ICMS
  FROM NUVRA_MAT.ITEM_ENTRADA I,
       NUVRA_MAT.MATERIAL M,
       NUVRA_FIS.CLASSIFICACAO_FISCAL C
 WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND C.ID_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY M.NOME

[invoice-print.items-with-classification]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 4.0
SELECT /*PRG#7783*/ I.QUANTIDADE_UND,
       I.UNIDADE_ENTRADA,
       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,
       I.VALOR_TOTAL,
       I.CODIGO_SITUACAO_TRIBUTARIA,
       M.CODIGO_MATERIAL,
       NVL(I.DETALHES, M.NOME) DESCRICAO,
       C.CODIGO_NCM,
       C.CODIGO_CLASSIFICACAO,
       0 DESCONTO,
       I.ICMS ALIQUOTA_ICMS
  FROM NUVRA_MAT.ITEM_ENTRADA I,
       NUVRA_MAT.MATERIAL M,
       NUVRA_FIS.CLASSIFICACAO_FISCAL C
 WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND C.ID_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY M.NOME

[invoice-print.items-unit-price]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 1.0
SELECT /*PRG#7783*/ I.QUANTIDADE_UND,
       I.UNIDADE_ENTRADA,
       I.VALOR_UNITARIO,
       I.VALOR_TOTAL,
       I.CODIGO_SITUACAO_TRIBUTARIA,
       M.CODIGO_MATERIAL,
       NVL(I.DETALHES, M.NOME) DESCRICAO,
       C.CODIGO_NCM,
       0 DESCONTO,
       I.ICMS ALIQUOTA_ICMS
  FROM NUVRA_MAT.ITEM_ENTRADA I,
       NUVRA_MAT.MATERIAL M,
       NUVRA_FIS.CLASSIFICACAO_FISCAL C
 WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND C.ID_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY M.NOME

[invoice-print.continuous-items]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 26.0
SELECT /*PRG#7783*/ I.QUANTIDADE_UND,
       I.UNIDADE_ENTRADA,
       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,
       I.VALOR_TOTAL,
       I.CODIGO_SITUACAO_TRIBUTARIA,
       M.CODIGO_MATERIAL,
       NVL(I.DETALHES, M.NOME) DESCRICAO,
       C.CODIGO_NCM,
       0 DESCONTO,
       I.ICMS ALIQUOTA_ICMS,
       COUNT(1) OVER() QTD_ITENS
  FROM NUVRA_MAT.ITEM_ENTRADA I,
       NUVRA_MAT.MATERIAL M,
       NUVRA_FIS.CLASSIFICACAO_FISCAL C
 WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND C.ID_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY M.NOME

[invoice-print.client-layout-items]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 7.0
SELECT /*PRG#7783*/ I.QUANTIDADE_UND,
       I.UNIDADE_ENTRADA,
       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,
       I.VALOR_TOTAL,
       I.CODIGO_SITUACAO_TRIBUTARIA,
       M.CODIGO_MATERIAL,
       NVL(I.DETALHES, M.NOME) DESCRICAO,
       C.CODIGO_NCM,
       C.CODIGO_CLASSIFICACAO,
       0 DESCONTO,
       I.ICMS ALIQUOTA_ICMS
  FROM NUVRA_MAT.ITEM_ENTRADA I,
       NUVRA_MAT.MATERIAL M,
       NUVRA_VEN.PRODUTO P,
       NUVRA_FIS.CLASSIFICACAO_FISCAL C
 WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL(+) = M.CODIGO_MATERIAL
   AND C.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY M.NOME

[invoice-print.services-layout-goods]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 10.0
SELECT /*PRG #8153*/ I.QUANTIDADE_UND,
       I.UNIDADE_ENTRADA,
       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,
       I.VALOR_TOTAL,
       I.CODIGO_SITUACAO_TRIBUTARIA,
       M.CODIGO_MATERIAL,
       NVL(I.DETALHES, M.NOME) DESCRICAO,
       C.CODIGO_NCM,
       C.CODIGO_CLASSIFICACAO,
       0 DESCONTO,
       M.TIPO_MATERIAL,
       I.ICMS ALIQUOTA_ICMS
  FROM NUVRA_MAT.ITEM_ENTRADA I,
       NUVRA_MAT.MATERIAL M,
       NUVRA_VEN.PRODUTO P,
       NUVRA_FIS.CLASSIFICACAO_FISCAL C
 WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL(+) = M.CODIGO_MATERIAL
   AND C.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL
   AND M.TIPO_MATERIAL IN ('P','M')
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY M.NOME

[invoice-print.services-layout-services]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 10.0
SELECT /*PRG #8153*/ I.QUANTIDADE_UND,
       I.UNIDADE_ENTRADA,
       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,
       I.VALOR_TOTAL,
       I.CODIGO_SITUACAO_TRIBUTARIA,
       M.CODIGO_MATERIAL,
       M.NOME DESCRICAO,
       C.CODIGO_NCM,
       C.CODIGO_CLASSIFICACAO,
       0 DESCONTO,
       M.TIPO_MATERIAL,
       I.ICMS ALIQUOTA_ICMS
  FROM NUVRA_MAT.ITEM_ENTRADA I,
       NUVRA_MAT.MATERIAL M,
       NUVRA_VEN.PRODUTO P,
       NUVRA_FIS.CLASSIFICACAO_FISCAL C
 WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL(+) = M.CODIGO_MATERIAL
   AND C.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL
   AND M.TIPO_MATERIAL = 'S'
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY M.NOME

[invoice-print.services-total]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 10.0
SELECT /*PRG #8153*/ SUM(I.VALOR_TOTAL) TOTAL_SERVICO
  FROM NUVRA_MAT.ITEM_ENTRADA I, NUVRA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND M.TIPO_MATERIAL = 'S'
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

[invoice-print.iss]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 10.0
SELECT /*PRG #8153*/ SUM(NVL(T.IMPOSTO_CREDITADO,0)) VALOR_ISS 
  FROM NUVRA_MAT.TRIBUTACAO_ENTRADA T
 WHERE T.CODIGO_TIPO_IMPOSTO = 11
   AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

[invoice-print.titles]
expect rows
param SEQUENCIAL_NOTA_ENTRADA = 1.0
SELECT TITULO_PAGAR.NUMERO_TITULO,
       TO_CHAR(TITULO_PAGAR.DATA_VENCIMENTO, 'DD/MM/YYYY') DATA_VENCIMENTO,
       TITULO_PAGAR.VALOR
  FROM NUVRA_FIN.TITULO_PAGAR, NUVRA_MAT.NOTA_ENTRADA, NUVRA_FIN.ESPECIE_TITULO
 WHERE TITULO_PAGAR.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA
   AND TITULO_PAGAR.SEQUENCIAL_ESPECIE_TITULO = ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO
   AND ESPECIE_TITULO.CODIGO_ESPECIE = 'TIT'
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

[invoice-print.sales-parameters]
expect rows
param CODIGO_EMPRESA = 1
SELECT * FROM NUVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA

[invoice-print.livestock-parameters]
expect rows
param CODIGO_EMPRESA = 1
SELECT P.*, RPAD(UPPER(P.DESCRICAO_FUNRURAL),8) DESCRICAO_FUNRURAL_FORMATADA
  FROM NUVRA_PEC.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA

[invoice-print.next-number]
expect rows
param empresa = 2
SELECT DECODE(p.controla_numeracao_nota, 1, b.b_nota_entrada, a.a_nota_entrada) NOTA_ENTRADA
  FROM NUVRA_VEN.PARAMETROS p,
       (SELECT NVL(MAX(n.nota_entrada), 0) + 1 a_nota_entrada
          FROM NUVRA_MAT.NOTA_ENTRADA n
         WHERE n.codigo_empresa = :empresa
           AND n.especie = 'NF'
           AND NVL(n.origem, ' ') <> 'D') a,
       (SELECT NVL(MAX(n.nota_entrada), 0) + 1 b_nota_entrada
          FROM NUVRA_MAT.NOTA_ENTRADA n, NUVRA_VEN.PARAMETROS pp
         WHERE pp.codigo_empresa = :empresa
           AND n.codigo_empresa = pp.codigo_empresa
           AND n.especie = pp.especie_nota_entrada
           AND n.serie = pp.serie_nota_entrada
           AND NVL(n.origem, ' ') <> 'D') b
 WHERE p.codigo_empresa = :empresa

# The block commits by itself: invoice 3 is printed already, so marking it again changes nothing.
[invoice-print.mark-printed]
param SEQUENCIAL_NOTA_ENTRADA = 3.0
BEGIN
 UPDATE /*PRG#7873*/ NUVRA_MAT.NOTA_ENTRADA 
    SET USO_INTERNO = 'I' 
  WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA; 
 COMMIT; 
END; 

# The block commits by itself: invoice 3 is printed already, so marking it again changes nothing.
[invoice-print.continuous-mark-printed]
param SEQUENCIAL_NOTA_ENTRADA = 8.0
BEGIN
 UPDATE /*PRG #7955*/ NUVRA_MAT.NOTA_ENTRADA 
    SET USO_INTERNO = 'I' 
  WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA; 
 COMMIT; 
END; 

# The block commits by itself: invoice 3 is printed already, so marking it again changes nothing.
[invoice-print.services-layout-mark-printed]
param SEQUENCIAL_NOTA_ENTRADA = 13.0
BEGIN
 UPDATE /*PRG #8153*/ NUVRA_MAT.NOTA_ENTRADA 
    SET USO_INTERNO = 'I' 
  WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA; 
 COMMIT; 
END; 

[invoice-print.client-header]
expect rows
param CODIGO_CLIENTE = 505
param TRANSPORTADORA = 1
param SEQUENCIAL_NOTA_ENTRADA = 2.0
SELECT NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_EMPRESA,
       NOTA_ENTRADA.DATA_EMISSAO,
       NOTA_ENTRADA.DATA_ENTRADA,
       NOTA_ENTRADA.TOTAL_PRODUTOS,
       NOTA_ENTRADA.VALOR_TOTAL,
       NOTA_ENTRADA.FRETE,
       NOTA_ENTRADA.OBSERVACOES_CORPO,
       NOTA_ENTRADA.ESPECIE_VOLUMES,
       NOTA_ENTRADA.PESO_BRUTO,
       NOTA_ENTRADA.PESO_LIQUIDO,
       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       CLIENTE.NOME_FANTASIA NOME_FANTAZIA,
       CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,
       CLIENTE.BAIRRO BAIRRO_CLIENTE,
       CLIENTE.CIDADE CIDADE_CLIENTE,
       CLIENTE.CGC CGC_CLIENTE,
       CLIENTE.FONE FONE_CLIENTE,
       CLIENTE.FAX FAX_CLIENTE,
       CLIENTE.TIPO_PESSOA,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.INSCRICAO_ESTADUAL) IE_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CEP) CEP_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.UF) UF_CLIENTE,
       TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA,
       (SELECT SUM(I.QUANTIDADE_UND) FROM NUVRA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,
       '2' TIPO_FRETE,
       NUVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       NUVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,
       NUVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,
       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI,
       NUVRA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS
  FROM NUVRA_MAT.NOTA_ENTRADA,
       NUVRA_FIN.CLIENTE,
       NUVRA_MAT.NATUREZA_OPERACAO,
       NUVRA_VEN.TRANSPORTADORA
 WHERE CLIENTE.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = NUVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
        OR (NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA IS NULL
            AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA))
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

[invoice-issue.property]
expect rows
param propriedade = 1
SELECT /*PRG# 1688*/ endereco,
       NVL(bairro, 'null') bairro,
       NVL(INSCRICAO_ESTADUAL, INSCRICAO_PRODUTOR) INSCRICAO_PRODUTOR,
       CNPJ,
       NVL(cidade, 'null') cidade,
       NVL(uf, 'null') uf,
       cep,
       id_propriedade_rural
  FROM NUVRA_COOP.PROPRIEDADE_RURAL
 WHERE id_propriedade_rural = :propriedade

[invoice-issue.header]
expect rows
param CODIGO_CLIENTE = 505
param SEQUENCIAL_NOTA_ENTRADA = 2.0
param ENDERECO_CLIENTE = 'LINHA SÃO ROQUE, KM 12'
param BAIRRO_CLIENTE = 'null'
param CIDADE_CLIENTE = 'CHAPECÓ'
param CNPJ_PROPRIEDADE = NULL
param INSCRICAO_ESTADUAL_CLIENTE = '2540012345'
param CEP_CLIENTE = '89800000'
param UF_CLIENTE = 'SC'
SELECT NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_EMPRESA,
       NOTA_ENTRADA.DATA_EMISSAO,
       NOTA_ENTRADA.DATA_ENTRADA,
       NOTA_ENTRADA.TOTAL_PRODUTOS,
       NOTA_ENTRADA.VALOR_TOTAL,
       NOTA_ENTRADA.FRETE,
       NOTA_ENTRADA.OBSERVACOES_CORPO,
       NOTA_ENTRADA.ESPECIE_VOLUMES,
       NOTA_ENTRADA.PESO_BRUTO,
       NOTA_ENTRADA.PESO_LIQUIDO,
       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       CLIENTE.NOME_FANTASIA NOME_FANTAZIA,
       :ENDERECO_CLIENTE ENDERECO_CLIENTE,
       :BAIRRO_CLIENTE BAIRRO_CLIENTE,
       :CIDADE_CLIENTE CIDADE_CLIENTE,
       :CNPJ_PROPRIEDADE CNPJ_PROPRIEDADE,
       CLIENTE.CGC CGC_CLIENTE,
       CLIENTE.FONE FONE_CLIENTE,
       CLIENTE.FAX FAX_CLIENTE,
       CLIENTE.TIPO_PESSOA,
       :INSCRICAO_ESTADUAL_CLIENTE INSCRICAO_ESTADUAL_CLIENTE,
       :CEP_CLIENTE CEP_CLIENTE,
       :UF_CLIENTE UF_CLIENTE,
       TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA,
       (SELECT SUM(I.QUANTIDADE_UND) FROM NUVRA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,
       '2' TIPO_FRETE,
       NUVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       NUVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,
       NUVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,
       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI,
       NUVRA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS
  FROM NUVRA_MAT.NOTA_ENTRADA,
       NUVRA_FIN.CLIENTE,
       NUVRA_MAT.NATUREZA_OPERACAO,
       NUVRA_VEN.TRANSPORTADORA
 WHERE CLIENTE.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = NUVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

[invoice-issue.items]
expect rows
param UF = 'SC'
param SEQUENCIAL_NOTA_ENTRADA = 12.0
SELECT I.QUANTIDADE_UND,
       I.UNIDADE_ENTRADA,
       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,
       I.VALOR_TOTAL,
       M.CODIGO_MATERIAL,
       M.NOME,
       C.CODIGO_NCM,
       I.CODIGO_SITUACAO_TRIBUTARIA,
       0 DESCONTO,
       I.ICMS ALIQUOTA_ICMS,
       I.IPI ALIQUOTA_IPI,
       I.VALOR_IPI
  FROM NUVRA_MAT.ITEM_ENTRADA I,
       NUVRA_MAT.MATERIAL M,
       NUVRA_MAT.ESTADO ES,
       NUVRA_FIS.CLASSIFICACAO_FISCAL C
 WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND ES.UF (+) = :UF
   AND C.ID_CLASSIFICACAO_FISCAL (+) = M.ID_CLASSIFICACAO_FISCAL
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY M.NOME

[invoice-issue.lock]
Begin 
lock table nuvra_mat.nota_saida_sequencia in exclusive mode; 
End; 

[invoice-issue.next-number]
expect rows
param empresa = 1.0
select max(sequencia_nota) + 1 proxima_nota
  from nuvra_mat.nota_saida_sequencia
 where codigo_empresa = :empresa

[invoice-issue.number]
setup invoice-issue.lock
param nota = 1023
param empresa = 1
param id_propriedade_rural = 1
param sequencial_nota_entrada = 2.0
param documento = 1023
BEGIN
  UPDATE NUVRA_MAT.NOTA_SAIDA_SEQUENCIA
     SET SEQUENCIA_NOTA = :nota
   WHERE CODIGO_EMPRESA = :empresa;
  UPDATE NUVRA_MAT.NOTA_ENTRADA
     SET USO_INTERNO = 'I',
         NOTA_ENTRADA = :nota,
         ID_PROPRIEDADE_RURAL = :id_propriedade_rural
   WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada;
  UPDATE NUVRA_MAT.CONTA_CORRENTE_ESTOQUE
     SET DOCUMENTO = :documento
   WHERE SEQUENCIAL_MATERIAL IN (SELECT SEQUENCIAL_MATERIAL
                                   FROM NUVRA_MAT.ITEM_ENTRADA
                                  WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada);
END;
