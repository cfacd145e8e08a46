<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>nuvra::materials::TF_Suprimentos</name>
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
    <name>nuvra::materials::TF_SuprimentosDetalhe</name>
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
</context>
<context>
    <name>nuvra::materials::TF_SuprimentosDetalhe</name>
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
</TS>
