<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>nuvra::ui::DialogService</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>.:: Informação ::.</source>
        <translation>.:: Information ::.</translation>
    </message>
    <message>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmation ::.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>nuvra::ui::EventGuard</name>
    <message>
        <source>Os dados desta janela não estão abertos. Feche a janela e abra-a novamente.</source>
        <translation>The data of this window is not open. Close the window and open it again.</translation>
    </message>
</context>
<context>
    <name>nuvra::ui::DBGrid</name>
    <message>
        <source>&lt;Não há dados para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
</context>
<context>
    <name>nuvra::ui::DBEdit</name>
    <message>
        <source>&quot;%1&quot; não é um número válido.</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número válido para &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; is not a valid number for &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
