<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>nuvra::materials::TF_Suprimentos</name>
    <message>
        <source>Lo&amp;g de Integração</source>
        <translation>Lo&amp;g de Integración</translation>
    </message>
    <message>
        <source>Integrações enviadas, pendentes e com falha</source>
        <translation>Integraciones enviadas, pendientes y con falla</translation>
    </message>
    <message>
        <source>Cadastro de Suprimentos</source>
        <translation>Registro de Suministros</translation>
    </message>
    <message>
        <source>Materiais</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Bloqueados</source>
        <translation>Bloqueados</translation>
    </message>
    <message>
        <source>Desbloqueados</source>
        <translation>Desbloqueados</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>Des&amp;bloquear</source>
        <translation>Des&amp;bloquear</translation>
    </message>
    <message>
        <source>Bloquear /Desbloquear Suprimentos</source>
        <translation>Bloquear /Desbloquear Suministros</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copiar Suprimentos</source>
        <translation>Copiar Suministros</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Atualizar Tela</source>
        <translation>Actualizar Pantalla</translation>
    </message>
    <message>
        <source>Alterar Foco</source>
        <translation>Cambiar Foco</translation>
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
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Depósito</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <source>Data Alteração</source>
        <translation>Fecha Modificación</translation>
    </message>
    <message>
        <source>Usuário Alteração</source>
        <translation>Usuario Modificación</translation>
    </message>
    <message>
        <source>Código Material</source>
        <translation>Código Material</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Código Familia</source>
        <translation>Código Familia</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Código Grupo</source>
        <translation>Código Grupo</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad Medida</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Classificacao Fiscal</source>
        <translation>Clasificación Fiscal</translation>
    </message>
    <message>
        <source>Código Serviço</source>
        <translation>Código Servicio</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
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
        <translation>Detalles Suministro</translation>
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
        <translation>Compra</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Fiscal</translation>
    </message>
    <message>
        <source>Histórico Alteração</source>
        <translation>Historial de Cambios</translation>
    </message>
    <message>
        <source>Histórico de Bloqueio </source>
        <translation>Historial de Bloqueo </translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Estoque por Almoxarifado</source>
        <translation>Stock por Almacén</translation>
    </message>
    <message>
        <source>Última Entrada</source>
        <translation>Última Entrada</translation>
    </message>
    <message>
        <source>Ultima Saída</source>
        <translation>Última Salida</translation>
    </message>
    <message>
        <source>Estoque Atual </source>
        <translation>Stock Actual </translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Custo Médio</source>
        <translation>Costo Promedio</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Almoxarifados</source>
        <translation>Almacenes</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source>
        <translation>Stock Mínimo</translation>
    </message>
    <message>
        <source>Estoque Máximo</source>
        <translation>Stock Máximo</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Cod. Fabricante</source>
        <translation>Cód. Fabricante</translation>
    </message>
    <message>
        <source>Descrição Material Fornecedor</source>
        <translation>Descripción Material Proveedor</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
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
        <source>Unidade Principal</source>
        <translation>Unidad Principal</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Clasificación Fiscal</translation>
    </message>
    <message>
        <source>Código NCM</source>
        <translation>Código NCM</translation>
    </message>
    <message>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>Destaca IPI en la Base de Cálculo del Impuesto</translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad Medida</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Factor de Conversión</translation>
    </message>
    <message>
        <source>Un&amp;idades Equivalentes</source>
        <translation>Un&amp;idades Equivalentes</translation>
    </message>
    <message>
        <source>&amp;Observações</source>
        <translation>&amp;Observaciones</translation>
    </message>
    <message>
        <source>Almoxarifado Padrão</source>
        <translation>Almacén Predeterminado</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Durabilidade EPI</source>
        <translation>Durabilidad EPI</translation>
    </message>
    <message>
        <source>Validação Durabilidade</source>
        <translation>Validación Durabilidad</translation>
    </message>
    <message>
        <source>Tipo de Devolução</source>
        <translation>Tipo de Devolución</translation>
    </message>
    <message>
        <source>Valor Última Compra</source>
        <translation>Valor Última Compra</translation>
    </message>
    <message>
        <source>Valor inicial a ser considerado quando ainda não se tem movimentação de compra registrada no sistema</source>
        <translation>Valor inicial a considerar cuando aún no hay movimientos de compra registrados en el sistema</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Plazo de Entrega</translation>
    </message>
    <message>
        <source>Forma Compra </source>
        <translation>Forma de Compra </translation>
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
        <source>Lote Econômico</source>
        <translation>Lote Económico</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Conversión de Unidades</translation>
    </message>
    <message>
        <source>Unidade Compra</source>
        <translation>Unidad de Compra</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Habilita para o Faturamento</source>
        <translation>Habilita para la Facturación</translation>
    </message>
    <message>
        <source>Papel Imune</source>
        <translation>Papel Inmune</translation>
    </message>
    <message>
        <source>Número RECOPI</source>
        <translation>Número RECOPI</translation>
    </message>
    <message>
        <source>Código ANP</source>
        <translation>Código ANP</translation>
    </message>
    <message>
        <source>Descrição ANP</source>
        <translation>Descripción ANP</translation>
    </message>
    <message>
        <source>Percentual de Gás Natural p/ GLP</source>
        <translation>Porcentaje de Gas Natural p/ GLP</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Código EX</source>
        <translation>Código EX</translation>
    </message>
    <message>
        <source>Código do Serviço</source>
        <translation>Código del Servicio</translation>
    </message>
    <message>
        <source>Alíquota ICMS %</source>
        <translation>Alícuota ICMS %</translation>
    </message>
    <message>
        <source>Razão Social Fabricante </source>
        <translation>Razón Social Fabricante </translation>
    </message>
    <message>
        <source>CNPJ Fabricante</source>
        <translation>CNPJ Fabricante</translation>
    </message>
    <message>
        <source>País Origem </source>
        <translation>País de Origen </translation>
    </message>
    <message>
        <source>Comprimento</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Composição Textil</source>
        <translation>Composición Textil</translation>
    </message>
    <message>
        <source>Normas para Conservação</source>
        <translation>Normas de Conservación</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Atualizar Produto</source>
        <translation>Actualizar Producto</translation>
    </message>
    <message>
        <source>Gerar Produto</source>
        <translation>Generar Producto</translation>
    </message>
    <message>
        <source>Código de barras inválido: o dígito verificador deveria ser %1.</source>
        <translation>Código de barras no válido: el dígito verificador debería ser %1.</translation>
    </message>
    <message>
        <source>Código de barras inválido: um código GTIN-%1 tem só dígitos.</source>
        <translation>Código de barras no válido: un código GTIN-%1 tiene solo dígitos.</translation>
    </message>
    <message>
        <source>Código de barras inválido: o GTIN-%1 tem %1 dígitos e este código tem %2; o tipo que lhe corresponde é GTIN-%2.</source>
        <translation>Código de barras no válido: el GTIN-%1 tiene %1 dígitos y este código tiene %2; el tipo que le corresponde es GTIN-%2.</translation>
    </message>
    <message>
        <source>Código de barras inválido: o GTIN-%1 tem %1 dígitos e este código tem %2, o que não corresponde a nenhum tipo GTIN (8, 12, 13 ou 14 dígitos).</source>
        <translation>Código de barras no válido: el GTIN-%1 tiene %1 dígitos y este código tiene %2, lo que no corresponde a ningún tipo GTIN (8, 12, 13 o 14 dígitos).</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalheConversaoUnidade</name>
    <message>
        <source>Detalhes Conversão Unidade Medida</source>
        <translation>Detalles Conversión Unidad de Medida</translation>
    </message>
    <message>
        <source>Unidade Compra</source>
        <translation>Unidad de Compra</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Factor de Conversión</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Predeterminada</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalheEnderecamento</name>
    <message>
        <source>Detalhes Endereçamento</source>
        <translation>Detalles Ubicación</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source>
        <translation>Stock Mínimo</translation>
    </message>
    <message>
        <source>Estoque Máximo</source>
        <translation>Stock Máximo</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalheFornecimento</name>
    <message>
        <source>Detalhes Fornecimento</source>
        <translation>Detalles Suministro</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Descrição Material </source>
        <translation>Descripción Material </translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Código do Fabricante</source>
        <translation>Código del Fabricante</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>SubCategoría</source>
        <translation>SubCategoría</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>SubGrupo</source>
        <translation>SubGrupo</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalheObservacao</name>
    <message>
        <source>Material Detalhe Observação</source>
        <translation>Detalle Observación Material</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalheUnidadeEquivalente</name>
    <message>
        <source>Detalhes Unidade Equivalente</source>
        <translation>Detalles Unidad Equivalente</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Factor de Conversión</translation>
    </message>
    <message>
        <source>Proporção</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Unidade Menor</source>
        <translation>Unidad Menor</translation>
    </message>
    <message>
        <source>Unidade Maior</source>
        <translation>Unidad Mayor</translation>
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
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Copiar %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Código Origem</source>
        <translation>Código origen</translation>
    </message>
    <message>
        <source>Novo Código</source>
        <translation>Código nuevo</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Serviço não cadastrado.</source>
        <translation>Servicio no registrado.</translation>
    </message>
    <message>
        <source>Material não cadastrado.</source>
        <translation>Material no registrado.</translation>
    </message>
    <message>
        <source>Produto não cadastrado.</source>
        <translation>Producto no registrado.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é permitido gravar este Serviço! O Código: %1 está fora da faixa permitida %2 a %3. Verifique nos Parâmetros de Suprimentos.</source>
        <translation>ATENCIÓN: ¡No se permite grabar este Servicio! El Código: %1 está fuera del rango permitido %2 a %3. Verifique en los Parámetros de Suministros.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é permitido gravar este Suprimento! O Código: %1 está fora da faixa permitida %2 a %3. Verifique nos Parâmetros de Suprimentos.</source>
        <translation>ATENCIÓN: ¡No se permite grabar este Suministro! El Código: %1 está fuera del rango permitido %2 a %3. Verifique en los Parámetros de Suministros.</translation>
    </message>
    <message>
        <source>.:: Adivertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Operação não realizada!&#xd;Cadastro de origem deve ser informado.</source>
        <translation>¡Operación no realizada!&#xd;Se debe informar el registro de origen.</translation>
    </message>
    <message>
        <source>Operação não realizada!&#xd;Novo Código deve ser um número de 1 a %1.</source>
        <translation>¡Operación no realizada!&#xd;El Código nuevo debe ser un número de 1 a %1.</translation>
    </message>
    <message>
        <source>Código digitado já existe.</source>
        <translation>El código digitado ya existe.</translation>
    </message>
    <message>
        <source>O código de origem informado não é %1 válido.</source>
        <translation>El código de origen informado no es un %1 válido.</translation>
    </message>
    <message>
        <source>Material não localizado !</source>
        <translation>¡Material no encontrado!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Layout (%1) parametrizado nos Parâmetros Materiais, encontra-se &quot;Inativo&quot;, alterar o Layout no cadastro de Parâmetros! </source>
        <translation>ATENCIÓN: El Layout (%1) configurado en los Parámetros de Materiales se encuentra &quot;Inactivo&quot;, ¡cambie el Layout en el registro de Parámetros! </translation>
    </message>
    <message>
        <source>Problemas ao Copiar %1</source>
        <translation>Problemas al Copiar %1</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! &#xd;Novo Material cadastrado.</source>
        <translation>¡Operación concluida con éxito! &#xd;Nuevo Material registrado.</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! &#xd;Novo Serviço cadastrado.</source>
        <translation>¡Operación concluida con éxito! &#xd;Nuevo Servicio registrado.</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! &#xd;Novo Produto cadastrado.</source>
        <translation>¡Operación concluida con éxito! &#xd;Nuevo Producto registrado.</translation>
    </message>
</context>
</TS>
