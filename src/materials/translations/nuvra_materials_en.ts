<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>nuvra::materials::TF_Suprimentos</name>
    <message>
        <source>Lo&amp;g de Integração</source>
        <translation>Integration Lo&amp;g</translation>
    </message>
    <message>
        <source>Integrações enviadas, pendentes e com falha</source>
        <translation>Exchanges sent, pending and failed</translation>
    </message>
    <message>
        <source>Cadastro de Suprimentos</source>
        <translation>Supplies Register</translation>
    </message>
    <message>
        <source>Materiais</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Bloqueados</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Desbloqueados</source>
        <translation>Unblocked</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Block</translation>
    </message>
    <message>
        <source>Des&amp;bloquear</source>
        <translation>Un&amp;block</translation>
    </message>
    <message>
        <source>Bloquear /Desbloquear Suprimentos</source>
        <translation>Block /Unblock Supplies</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copiar Suprimentos</source>
        <translation>Copy Supplies</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Atualizar Tela</source>
        <translation>Refresh Screen</translation>
    </message>
    <message>
        <source>Alterar Foco</source>
        <translation>Change Focus</translation>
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
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Depósito</source>
        <translation>Depot</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created By</translation>
    </message>
    <message>
        <source>Data Alteração</source>
        <translation>Change Date</translation>
    </message>
    <message>
        <source>Usuário Alteração</source>
        <translation>Changed By</translation>
    </message>
    <message>
        <source>Código Material</source>
        <translation>Material Code</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Código Familia</source>
        <translation>Family Code</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Código Grupo</source>
        <translation>Group Code</translation>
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
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Classificacao Fiscal</source>
        <translation>Tax Classification</translation>
    </message>
    <message>
        <source>Código Serviço</source>
        <translation>Service Code</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>&lt;&gt;</source>
        <translation>&lt;&gt;</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalhe</name>
    <message>
        <source>Detalhes Suprimento</source>
        <translation>Supply Details</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Compra</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Billing</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Histórico Alteração</source>
        <translation>Change History</translation>
    </message>
    <message>
        <source>Histórico de Bloqueio </source>
        <translation>Block History </translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Estoque por Almoxarifado</source>
        <translation>Stock per Warehouse</translation>
    </message>
    <message>
        <source>Última Entrada</source>
        <translation>Last Entry</translation>
    </message>
    <message>
        <source>Ultima Saída</source>
        <translation>Last Exit</translation>
    </message>
    <message>
        <source>Estoque Atual </source>
        <translation>Current Stock </translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Custo Médio</source>
        <translation>Average Cost</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Almoxarifados</source>
        <translation>Warehouses</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Storage Address</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source>
        <translation>Minimum Stock</translation>
    </message>
    <message>
        <source>Estoque Máximo</source>
        <translation>Maximum Stock</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Cod. Fabricante</source>
        <translation>Maker Code</translation>
    </message>
    <message>
        <source>Descrição Material Fornecedor</source>
        <translation>Supplier&apos;s Material Description</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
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
        <source>Unidade Principal</source>
        <translation>Main Unit</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Direct Use</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Tax Classification</translation>
    </message>
    <message>
        <source>Código NCM</source>
        <translation>NCM Code</translation>
    </message>
    <message>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>Show IPI in the Tax Calculation Base</translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Conversion Factor</translation>
    </message>
    <message>
        <source>Un&amp;idades Equivalentes</source>
        <translation>Equivalent Un&amp;its</translation>
    </message>
    <message>
        <source>&amp;Observações</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>Almoxarifado Padrão</source>
        <translation>Default Warehouse</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Durabilidade EPI</source>
        <translation>EPI Durability</translation>
    </message>
    <message>
        <source>Validação Durabilidade</source>
        <translation>Durability Check</translation>
    </message>
    <message>
        <source>Tipo de Devolução</source>
        <translation>Return Type</translation>
    </message>
    <message>
        <source>Valor Última Compra</source>
        <translation>Last Purchase Value</translation>
    </message>
    <message>
        <source>Valor inicial a ser considerado quando ainda não se tem movimentação de compra registrada no sistema</source>
        <translation>Initial value used while no purchase movement has been recorded in the system yet</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Lead Time</translation>
    </message>
    <message>
        <source>Forma Compra </source>
        <translation>Purchase Mode </translation>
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
        <source>Lote Econômico</source>
        <translation>Economic Lot</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Unit Conversions</translation>
    </message>
    <message>
        <source>Unidade Compra</source>
        <translation>Purchase Unit</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Habilita para o Faturamento</source>
        <translation>Enable for Billing</translation>
    </message>
    <message>
        <source>Papel Imune</source>
        <translation>Tax-Immune Paper</translation>
    </message>
    <message>
        <source>Número RECOPI</source>
        <translation>RECOPI Number</translation>
    </message>
    <message>
        <source>Código ANP</source>
        <translation>ANP Code</translation>
    </message>
    <message>
        <source>Descrição ANP</source>
        <translation>ANP Description</translation>
    </message>
    <message>
        <source>Percentual de Gás Natural p/ GLP</source>
        <translation>Natural Gas Percentage for LPG</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Código EX</source>
        <translation>EX Code</translation>
    </message>
    <message>
        <source>Código do Serviço</source>
        <translation>Service Code</translation>
    </message>
    <message>
        <source>Alíquota ICMS %</source>
        <translation>ICMS Rate %</translation>
    </message>
    <message>
        <source>Razão Social Fabricante </source>
        <translation>Maker Company Name </translation>
    </message>
    <message>
        <source>CNPJ Fabricante</source>
        <translation>Maker CNPJ</translation>
    </message>
    <message>
        <source>País Origem </source>
        <translation>Country of Origin </translation>
    </message>
    <message>
        <source>Comprimento</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Composição Textil</source>
        <translation>Textile Composition</translation>
    </message>
    <message>
        <source>Normas para Conservação</source>
        <translation>Care Instructions</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Atualizar Produto</source>
        <translation>Update Product</translation>
    </message>
    <message>
        <source>Gerar Produto</source>
        <translation>Generate Product</translation>
    </message>
    <message>
        <source>Código de barras inválido: o dígito verificador deveria ser %1.</source>
        <translation>Invalid bar code: the check digit should be %1.</translation>
    </message>
    <message>
        <source>Código de barras inválido: um código GTIN-%1 tem só dígitos.</source>
        <translation>Invalid bar code: a GTIN-%1 code has digits only.</translation>
    </message>
    <message>
        <source>Código de barras inválido: o GTIN-%1 tem %1 dígitos e este código tem %2; o tipo que lhe corresponde é GTIN-%2.</source>
        <translation>Invalid bar code: GTIN-%1 has %1 digits and this code has %2; the type that fits it is GTIN-%2.</translation>
    </message>
    <message>
        <source>Código de barras inválido: o GTIN-%1 tem %1 dígitos e este código tem %2, o que não corresponde a nenhum tipo GTIN (8, 12, 13 ou 14 dígitos).</source>
        <translation>Invalid bar code: GTIN-%1 has %1 digits and this code has %2, which fits no GTIN type (8, 12, 13 or 14 digits).</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalheConversaoUnidade</name>
    <message>
        <source>Detalhes Conversão Unidade Medida</source>
        <translation>Unit of Measure Conversion Details</translation>
    </message>
    <message>
        <source>Unidade Compra</source>
        <translation>Purchase Unit</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Conversion Factor</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalheEnderecamento</name>
    <message>
        <source>Detalhes Endereçamento</source>
        <translation>Storage Address Details</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Storage Address</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source>
        <translation>Minimum Stock</translation>
    </message>
    <message>
        <source>Estoque Máximo</source>
        <translation>Maximum Stock</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalheFornecimento</name>
    <message>
        <source>Detalhes Fornecimento</source>
        <translation>Supply Details</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Descrição Material </source>
        <translation>Material Description </translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Código do Fabricante</source>
        <translation>Maker Code</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>SubCategoría</source>
        <translation>Subcategory</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>SubGrupo</source>
        <translation>Subgroup</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalheObservacao</name>
    <message>
        <source>Material Detalhe Observação</source>
        <translation>Material Observation Details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observation</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalheUnidadeEquivalente</name>
    <message>
        <source>Detalhes Unidade Equivalente</source>
        <translation>Equivalent Unit Details</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Conversion Factor</translation>
    </message>
    <message>
        <source>Proporção</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Unidade Menor</source>
        <translation>Smaller Unit</translation>
    </message>
    <message>
        <source>Unidade Maior</source>
        <translation>Larger Unit</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_Copiar_Materiais</name>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Copiar %1</source>
        <translation>Copy %1</translation>
    </message>
    <message>
        <source>Código Origem</source>
        <translation>Origin code</translation>
    </message>
    <message>
        <source>Novo Código</source>
        <translation>New code</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Serviço não cadastrado.</source>
        <translation>Service not registered.</translation>
    </message>
    <message>
        <source>Material não cadastrado.</source>
        <translation>Material not registered.</translation>
    </message>
    <message>
        <source>Produto não cadastrado.</source>
        <translation>Product not registered.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é permitido gravar este Serviço! O Código: %1 está fora da faixa permitida %2 a %3. Verifique nos Parâmetros de Suprimentos.</source>
        <translation>WARNING: This Service cannot be saved! The Code: %1 is outside the allowed range %2 to %3. Check the Supplies Parameters.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é permitido gravar este Suprimento! O Código: %1 está fora da faixa permitida %2 a %3. Verifique nos Parâmetros de Suprimentos.</source>
        <translation>WARNING: This Supply cannot be saved! The Code: %1 is outside the allowed range %2 to %3. Check the Supplies Parameters.</translation>
    </message>
    <message>
        <source>.:: Adivertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Operação não realizada!&#xd;Cadastro de origem deve ser informado.</source>
        <translation>Operation not performed!&#xd;The origin record must be given.</translation>
    </message>
    <message>
        <source>Operação não realizada!&#xd;Novo Código deve ser um número de 1 a %1.</source>
        <translation>Operation not performed!&#xd;The New code must be a number from 1 to %1.</translation>
    </message>
    <message>
        <source>Código digitado já existe.</source>
        <translation>The code typed already exists.</translation>
    </message>
    <message>
        <source>O código de origem informado não é %1 válido.</source>
        <translation>The origin code given is not a valid %1.</translation>
    </message>
    <message>
        <source>Material não localizado !</source>
        <translation>Material not found!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Layout (%1) parametrizado nos Parâmetros Materiais, encontra-se &quot;Inativo&quot;, alterar o Layout no cadastro de Parâmetros! </source>
        <translation>WARNING: The Layout (%1) set in the Materials Parameters is &quot;Inactive&quot;, change the Layout in the Parameters register! </translation>
    </message>
    <message>
        <source>Problemas ao Copiar %1</source>
        <translation>Problems copying %1</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! &#xd;Novo Material cadastrado.</source>
        <translation>Operation completed successfully! &#xd;New Material registered.</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! &#xd;Novo Serviço cadastrado.</source>
        <translation>Operation completed successfully! &#xd;New Service registered.</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! &#xd;Novo Produto cadastrado.</source>
        <translation>Operation completed successfully! &#xd;New Product registered.</translation>
    </message>
</context>
</TS>
