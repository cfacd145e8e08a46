<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>nuvra::framework::PesquisaColunasForm</name>
    <message>
        <location filename="../pesquisa_colunas_form.cpp" line="49"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../pesquisa_colunas_form.cpp" line="50"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../pesquisa_colunas_form.cpp" line="51"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::PesquisaForm</name>
    <message>
        <location filename="../pesquisa_form.cpp" line="86"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../pesquisa_form.cpp" line="87"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../pesquisa_form.cpp" line="88"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../pesquisa_form.cpp" line="89"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location filename="../pesquisa_form.cpp" line="90"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../pesquisa_form.cpp" line="91"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_DetailGrid2</name>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="88"/>
        <location filename="../tf_detail_grid2.cpp" line="94"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="89"/>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="90"/>
        <location filename="../tf_detail_grid2.cpp" line="95"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="91"/>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="92"/>
        <location filename="../tf_detail_grid2.cpp" line="96"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="93"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="97"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="98"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="99"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="185"/>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <location filename="../tf_detail_grid2.cpp" line="364"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_EntryGrid2</name>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="150"/>
        <location filename="../tf_entry_grid2.cpp" line="162"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="151"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="152"/>
        <location filename="../tf_entry_grid2.cpp" line="185"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="152"/>
        <location filename="../tf_entry_grid2.cpp" line="163"/>
        <location filename="../tf_entry_grid2.cpp" line="185"/>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="153"/>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="154"/>
        <location filename="../tf_entry_grid2.cpp" line="164"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="155"/>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="156"/>
        <location filename="../tf_entry_grid2.cpp" line="165"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="157"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="158"/>
        <location filename="../tf_entry_grid2.cpp" line="166"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="159"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="160"/>
        <location filename="../tf_entry_grid2.cpp" line="167"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="161"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="168"/>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <location filename="../tf_entry_grid2.cpp" line="278"/>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_Global_Form5</name>
    <message>
        <location filename="../tf_global_form5.cpp" line="31"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_Motivo_Bloqueio</name>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="75"/>
        <source>Informe o motivo...</source>
        <translation>Informe el motivo...</translation>
    </message>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="76"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="77"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="78"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="96"/>
        <source>Atenção! Motivo não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo no encontrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <location filename="../tf_motivo_bloqueio.cpp" line="133"/>
        <source>Atenção! É obrigatório informar o motivo. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el motivo. ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_PesquisaGlobal</name>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="72"/>
        <location filename="../tf_pesquisa_global.cpp" line="80"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="73"/>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="74"/>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="75"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="76"/>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="77"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="78"/>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="79"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="81"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global.cpp" line="179"/>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_PesquisaGlobal2</name>
    <message>
        <location filename="../tf_pesquisa_global2.cpp" line="28"/>
        <location filename="../tf_pesquisa_global2.cpp" line="29"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global2.cpp" line="30"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../tf_pesquisa_global5.cpp" line="33"/>
        <location filename="../tf_pesquisa_global5.cpp" line="35"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5.cpp" line="34"/>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5.cpp" line="36"/>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="81"/>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="82"/>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="83"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="84"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="85"/>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <location filename="../tf_pesquisa_global5_report.cpp" line="103"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TF_Single_Form5</name>
    <message>
        <location filename="../tf_global_form5.cpp" line="52"/>
        <location filename="../tf_global_form5.cpp" line="54"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../tf_global_form5.cpp" line="53"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TFilter</name>
    <message>
        <location filename="../tfilter.cpp" line="47"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../tfilter.cpp" line="48"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../tfilter.cpp" line="49"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>nuvra::framework::TFilter5</name>
    <message>
        <location filename="../tfilter.cpp" line="81"/>
        <source>Filter5</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../tfilter.cpp" line="82"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../tfilter.cpp" line="83"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
</TS>
