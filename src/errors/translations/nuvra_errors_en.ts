<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>nuvra::errors::TF_Erro</name>
    <message>
        <location filename="../f_erro.cpp" line="127"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="128"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="129"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="130"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="177"/>
        <source>Mensagem Exibida</source>
        <translation>Displayed Message</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="178"/>
        <source>Mensagem Técnica</source>
        <translation>Technical Message</translation>
    </message>
    <message>
        <location filename="../f_erro.cpp" line="157"/>
        <source>A tradução da mensagem pelo servidor falhou:</source>
        <translation>The server could not translate the message:</translation>
    </message>
</context>
<context>
    <name>nuvra::errors::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="32"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="34"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="35"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="37"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="39"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="41"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="109"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="110"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="111"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="112"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../f_processar_contabilizacao_inconsistencia.cpp" line="122"/>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
</context>
</TS>
