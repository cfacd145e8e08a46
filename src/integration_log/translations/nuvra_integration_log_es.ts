<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>nuvra::integration_log::TF_LogIntegracao</name>
    <message>
        <source>Log de Integração</source>
        <translation>Log de Integración</translation>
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
        <source>&amp;Reenviar</source>
        <translation>&amp;Reenviar</translation>
    </message>
    <message>
        <source>Reenvia as integrações pendentes ou com falha escolhidas</source>
        <translation>Reenvía las integraciones pendientes o con falla elegidas</translation>
    </message>
    <message>
        <source>L&amp;iberar</source>
        <translation>L&amp;iberar</translation>
    </message>
    <message>
        <source>Libera para reenvio as integrações presas por uma estação que parou no meio do reenvio</source>
        <translation>Libera para reenvío las integraciones retenidas por una estación que se detuvo en medio del reenvío</translation>
    </message>
    <message>
        <source>De</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Documento enviado</source>
        <translation>Documento enviado</translation>
    </message>
    <message>
        <source>Documento de retorno</source>
        <translation>Documento de respuesta</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Recurso</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Pendência</source>
        <translation>Pendencia</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Com falha</source>
        <translation>Con falla</translation>
    </message>
    <message>
        <source>Concluídas</source>
        <translation>Concluidas</translation>
    </message>
    <message>
        <source>Em reenvio</source>
        <translation>En reenvío</translation>
    </message>
    <message>
        <source>A data inicial do período é maior que a final.</source>
        <translation>La fecha inicial del período es mayor que la final.</translation>
    </message>
    <message>
        <source>São mostradas as primeiras %1 integrações do filtro: restrinja o período, a situação ou a chave para ver as demais.</source>
        <translation>Se muestran las primeras %1 integraciones del filtro: restrinja el período, la situación o la clave para ver las demás.</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Resolvida pela nº %1</source>
        <translation>Resuelta por la nº %1</translation>
    </message>
    <message>
        <source>Escolha na lista as integrações a reenviar.</source>
        <translation>Elija en la lista las integraciones a reenviar.</translation>
    </message>
    <message>
        <source>Reenviando %1 de %2: %3 %4 (%5)...</source>
        <translation>Reenviando %1 de %2: %3 %4 (%5)...</translation>
    </message>
    <message>
        <source>%1: reenviada.</source>
        <translation>%1: reenviada.</translation>
    </message>
    <message>
        <source>%1: falhou: %2</source>
        <translation>%1: falló: %2</translation>
    </message>
    <message>
        <source>O material %1 não existe mais: nada foi enviado.</source>
        <translation>El material %1 ya no existe: no se envió nada.</translation>
    </message>
    <message>
        <source>A família %1 não existe mais: nada foi enviado.</source>
        <translation>La familia %1 ya no existe: no se envió nada.</translation>
    </message>
    <message>
        <source>%1: esta operação não é reenviada por aqui.</source>
        <translation>%1: esta operación no se reenvía desde aquí.</translation>
    </message>
    <message>
        <source>%1: já está sendo reenviada por outra estação.</source>
        <translation>%1: ya está siendo reenviada por otra estación.</translation>
    </message>
    <message>
        <source>%1: não está pendente, nada foi enviado.</source>
        <translation>%1: no está pendiente, no se envió nada.</translation>
    </message>
    <message>
        <source>%1: o recurso não está configurado na integração, nada foi enviado.</source>
        <translation>%1: el recurso no está configurado en la integración, no se envió nada.</translation>
    </message>
    <message>
        <source>Reenvio concluído: %1 enviada(s), %2 com falha, %3 sem registro, %4 não reenviada(s).</source>
        <translation>Reenvío concluido: %1 enviada(s), %2 con falla, %3 sin registro, %4 no reenviada(s).</translation>
    </message>
    <message>
        <source>... e mais %1.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Nenhuma das integrações escolhidas está em reenvio.</source>
        <translation>Ninguna de las integraciones elegidas está en reenvío.</translation>
    </message>
    <message>
        <source>As integrações escolhidas estão marcadas como em reenvio por uma estação. Libere-as somente se nenhuma estação as estiver reenviando agora (a que as reenviava foi fechada ou caiu): uma estação que ainda as estiver reenviando pode enviá-las de novo.

Liberar as integrações escolhidas para reenvio?</source>
        <translation>Las integraciones elegidas están marcadas como en reenvío por una estación. Libérelas solamente si ninguna estación las está reenviando ahora (la que las reenviaba se cerró o se cayó): una estación que todavía las esté reenviando puede enviarlas de nuevo.

¿Liberar las integraciones elegidas para reenvío?</translation>
    </message>
    <message numerus="yes">
        <source>%n integração(ões) no filtro.</source>
        <translation>
            <numerusform>%n integración en el filtro.</numerusform>
            <numerusform>%n integraciones en el filtro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n integração(ões) liberada(s) para reenvio.</source>
        <translation>
            <numerusform>%n integración liberada para reenvío.</numerusform>
            <numerusform>%n integraciones liberadas para reenvío.</numerusform>
        </translation>
    </message>
</context>
</TS>
