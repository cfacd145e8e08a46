<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>nuvra::framework::PesquisaColunasForm</name>
    <message>
        <location filename="../pesquisa_colunas_form.cpp" line="49"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <location filename="../pesquisa_colunas_form.cpp" line="50"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location filename="../pesquisa_colunas_form.cpp" line="51"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::PesquisaForm</name>
    <message>
        <location filename="../pesquisa_form.cpp" line="86"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../pesquisa_form.cpp" line="87"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../pesquisa_form.cpp" line="88"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../pesquisa_form.cpp" line="89"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../pesquisa_form.cpp" line="90"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../pesquisa_form.cpp" line="91"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_DetailGrid2</name>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="88"/>
        <location filename="../tf_detail_grid2.cpp" line="94"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="89"/>
        <source>Grava e insere um novo registro</source>
        <translation>Save and insert a new record</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="90"/>
        <location filename="../tf_detail_grid2.cpp" line="95"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="91"/>
        <source>Grava e fecha a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="92"/>
        <location filename="../tf_detail_grid2.cpp" line="96"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="93"/>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="97"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="98"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="99"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="185"/>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="364"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Save the record?</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_EntryGrid2</name>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="150"/>
        <location filename="../tf_entry_grid2.cpp" line="162"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="151"/>
        <source>Cria um novo registro</source>
        <translation>Create a new record</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="152"/>
        <location filename="../tf_entry_grid2.cpp" line="185"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="152"/>
        <location filename="../tf_entry_grid2.cpp" line="163"/>
        <location filename="../tf_entry_grid2.cpp" line="185"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="153"/>
        <source>Altera o registro corrente</source>
        <translation>Edit the current record</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="154"/>
        <location filename="../tf_entry_grid2.cpp" line="164"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="155"/>
        <source>Exclui o registro corrente</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="156"/>
        <location filename="../tf_entry_grid2.cpp" line="165"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="157"/>
        <source>Filtra os dados</source>
        <translation>Filter the data</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="158"/>
        <location filename="../tf_entry_grid2.cpp" line="166"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="159"/>
        <source>Imprime relatório de conferência</source>
        <translation>Print a checking report</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="160"/>
        <location filename="../tf_entry_grid2.cpp" line="167"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="161"/>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="168"/>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="278"/>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_Global_Form5</name>
    <message>
        <location filename="../tf_global_form5.cpp" line="31"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_Motivo_Bloqueio</name>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="75"/>
        <source>Informe o motivo...</source>
        <translation>Enter the reason...</translation>
    </message>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="76"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="77"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="78"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="96"/>
        <source>Atenção! Motivo não localizado. Por favor verifique!</source>
        <translation>Attention! Reason not found. Please check!</translation>
    </message>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="133"/>
        <source>Atenção! É obrigatório informar o motivo. Por favor verifique!</source>
        <translation>Attention! The reason is required. Please check!</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_PesquisaGlobal</name>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="72"/>
        <location filename="../tf_pesquisa_global.cpp" line="80"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="73"/>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="74"/>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="75"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="76"/>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="77"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="78"/>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="79"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="81"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="179"/>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_PesquisaGlobal2</name>
    <message>
        <location filename="../tf_pesquisa_global2.cpp" line="28"/>
        <location filename="../tf_pesquisa_global2.cpp" line="29"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global2.cpp" line="30"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../tf_pesquisa_global5.cpp" line="33"/>
        <location filename="../tf_pesquisa_global5.cpp" line="35"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5.cpp" line="34"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5.cpp" line="36"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="81"/>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="82"/>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="83"/>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="84"/>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="85"/>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="103"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_Single_Form5</name>
    <message>
        <location filename="../tf_global_form5.cpp" line="52"/>
        <location filename="../tf_global_form5.cpp" line="54"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../tf_global_form5.cpp" line="53"/>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TFilter</name>
    <message>
        <location filename="../tfilter.cpp" line="47"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../tfilter.cpp" line="48"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../tfilter.cpp" line="49"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TFilter5</name>
    <message>
        <location filename="../tfilter.cpp" line="81"/>
        <source>Filter5</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../tfilter.cpp" line="82"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../tfilter.cpp" line="83"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
</TS>
