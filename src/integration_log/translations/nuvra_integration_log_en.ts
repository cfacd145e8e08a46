<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>nuvra::integration_log::TF_LogIntegracao</name>
    <message>
        <source>Log de Integração</source>
        <translation>Log</translation>
    </message>
</context>
</TS>
