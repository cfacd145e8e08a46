<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>nuvra::families::TF_Familia</name>
    <message>
        <source>Famílias</source>
        <translation>Familias</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar a Identificação. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar la Identificación. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar a Marca. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar la Marca. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar a Unidade Medida. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar la Unidad de Medida. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar o Almoxarifado. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el Almacén. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar o Tipo EFD. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el Tipo EFD. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar a Linha Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar la Línea. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar o Grupo ICMS. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el Grupo ICMS. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar a Espécie Volume. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar la Especie de Volumen. ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>nuvra::families::TF_Familia_Detalhe</name>
    <message>
        <source>Detalhes Família</source>
        <translation>Detalles de la Familia</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Informações Iniciais</source>
        <translation>Informaciones Iniciales</translation>
    </message>
    <message>
        <source>Dados Básicos</source>
        <translation>Datos Básicos</translation>
    </message>
    <message>
        <source>Dados Básicos para Produto</source>
        <translation>Datos Básicos para Producto</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Plazo de Entrega</translation>
    </message>
    <message>
        <source>Tipo EFD</source>
        <translation>Tipo EFD</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Espécie Volume</source>
        <translation>Especie de Volumen</translation>
    </message>
    <message>
        <source>Imprimir Registro Inventário</source>
        <translation>Imprimir Registro de Inventario</translation>
    </message>
    <message>
        <source>Informa Lote Validade na Compra</source>
        <translation>Informa Lote y Vencimiento en la Compra</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <source>Forma Compra</source>
        <translation>Forma de Compra</translation>
    </message>
    <message>
        <source>Processo de Compra</source>
        <translation>Proceso de Compra</translation>
    </message>
    <message>
        <source>Compra Direta</source>
        <translation>Compra Directa</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Pesquisa Linha</source>
        <translation>Buscar Línea</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>¡Almacén no registrado o inactivo en el Sistema!</translation>
    </message>
    <message>
        <source>Grupo ICMS não localizado!</source>
        <translation>¡Grupo ICMS no encontrado!</translation>
    </message>
    <message>
        <source>Tipo EFD não localizado!</source>
        <translation>¡Tipo EFD no encontrado!</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error al comunicarse con los WebHooks </translation>
    </message>
</context>
</TS>
