<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>nuvra::families::TF_Familia</name>
    <message>
        <source>Famílias</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar a Identificação. Por favor verifique!</source>
        <translation>Attention! The Identification is required. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar a Marca. Por favor verifique!</source>
        <translation>Attention! The Brand is required. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar a Unidade Medida. Por favor verifique!</source>
        <translation>Attention! The Unit of Measure is required. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar o Almoxarifado. Por favor verifique!</source>
        <translation>Attention! The Storeroom is required. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar o Tipo EFD. Por favor verifique!</source>
        <translation>Attention! The EFD Type is required. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar a Linha Por favor verifique!</source>
        <translation>Attention! The Line is required. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar o Grupo ICMS. Por favor verifique!</source>
        <translation>Attention! The ICMS Group is required. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É Obrigatório informar a Espécie Volume. Por favor verifique!</source>
        <translation>Attention! The Packaging Species is required. Please check!</translation>
    </message>
</context>
<context>
    <name>nuvra::families::TF_Familia_Detalhe</name>
    <message>
        <source>Detalhes Família</source>
        <translation>Family Details</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Informações Iniciais</source>
        <translation>Initial Information</translation>
    </message>
    <message>
        <source>Dados Básicos</source>
        <translation>Basic Data</translation>
    </message>
    <message>
        <source>Dados Básicos para Produto</source>
        <translation>Basic Data for Product</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Storeroom</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Lead Time</translation>
    </message>
    <message>
        <source>Tipo EFD</source>
        <translation>EFD Type</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Espécie Volume</source>
        <translation>Packaging Species</translation>
    </message>
    <message>
        <source>Imprimir Registro Inventário</source>
        <translation>Print in Inventory Register</translation>
    </message>
    <message>
        <source>Informa Lote Validade na Compra</source>
        <translation>Enter Batch and Expiry on Purchase</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Direct Application</translation>
    </message>
    <message>
        <source>Forma Compra</source>
        <translation>Purchase Form</translation>
    </message>
    <message>
        <source>Processo de Compra</source>
        <translation>Purchase Process</translation>
    </message>
    <message>
        <source>Compra Direta</source>
        <translation>Direct Purchase</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Pesquisa Linha</source>
        <translation>Search Line</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>Storeroom not registered or inactive in the System!</translation>
    </message>
    <message>
        <source>Grupo ICMS não localizado!</source>
        <translation>ICMS Group not found!</translation>
    </message>
    <message>
        <source>Tipo EFD não localizado!</source>
        <translation>EFD Type not found!</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error communicating with the WebHooks </translation>
    </message>
</context>
</TS>
