<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>nuvra::ui::DialogService</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>.:: Informação ::.</source>
        <translation>.:: Información ::.</translation>
    </message>
    <message>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmación ::.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>nuvra::ui::EventGuard</name>
    <message>
        <source>Os dados desta janela não estão abertos. Feche a janela e abra-a novamente.</source>
        <translation>Los datos de esta ventana no están abiertos. Cierre la ventana y ábrala de nuevo.</translation>
    </message>
</context>
<context>
    <name>nuvra::ui::DBGrid</name>
    <message>
        <source>&lt;Não há dados para exibir&gt;</source>
        <translation>&lt;No hay datos para mostrar&gt;</translation>
    </message>
</context>
<context>
    <name>nuvra::ui::DBEdit</name>
    <message>
        <source>&quot;%1&quot; não é um número válido.</source>
        <translation>&quot;%1&quot; no es un número válido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número válido para &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; no es un número válido para &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
