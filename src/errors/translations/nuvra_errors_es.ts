<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>nuvra::errors::TF_Erro</name>
    <message>
        <location filename="../f_erro.cpp" line="127"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="128"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="129"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="130"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="177"/>
        <source>Mensagem Exibida</source>
        <translation>Mensaje Mostrado</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="178"/>
        <source>Mensagem Técnica</source>
        <translation>Mensaje Técnico</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="157"/>
        <source>A tradução da mensagem pelo servidor falhou:</source>
        <translation>La traducción del mensaje por el servidor falló:</translation>
    </message>
</context>
<context>
    <name>nuvra::errors::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="32"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="34"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="35"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="37"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="39"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="41"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="109"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="110"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="111"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="112"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="122"/>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
</context>
</TS>
