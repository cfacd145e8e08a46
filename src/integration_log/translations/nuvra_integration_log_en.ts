<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>nuvra::integration_log::TF_LogIntegracao</name>
    <message>
        <source>Log de Integração</source>
        <translation>Integration Log</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Atualizar Tela</source>
        <translation>Refresh Screen</translation>
    </message>
    <message>
        <source>&amp;Reenviar</source>
        <translation>&amp;Resend</translation>
    </message>
    <message>
        <source>Reenvia as integrações pendentes ou com falha escolhidas</source>
        <translation>Resends the chosen pending or failed exchanges</translation>
    </message>
    <message>
        <source>L&amp;iberar</source>
        <translation>Re&amp;lease</translation>
    </message>
    <message>
        <source>Libera para reenvio as integrações presas por uma estação que parou no meio do reenvio</source>
        <translation>Releases for resending the exchanges held by a workstation that stopped in the middle of a resend</translation>
    </message>
    <message>
        <source>De</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Documento enviado</source>
        <translation>Document sent</translation>
    </message>
    <message>
        <source>Documento de retorno</source>
        <translation>Reply document</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Recurso</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Pendência</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Com falha</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Concluídas</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Em reenvio</source>
        <translation>Being resent</translation>
    </message>
    <message>
        <source>A data inicial do período é maior que a final.</source>
        <translation>The period's start date is later than its end date.</translation>
    </message>
    <message>
        <source>São mostradas as primeiras %1 integrações do filtro: restrinja o período, a situação ou a chave para ver as demais.</source>
        <translation>The first %1 exchanges of the filter are shown: narrow the period, the status or the key to see the others.</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Resolvida pela nº %1</source>
        <translation>Resolved by no. %1</translation>
    </message>
    <message>
        <source>Escolha na lista as integrações a reenviar.</source>
        <translation>Choose the exchanges to resend in the list.</translation>
    </message>
    <message>
        <source>Reenviando %1 de %2: %3 %4 (%5)...</source>
        <translation>Resending %1 of %2: %3 %4 (%5)...</translation>
    </message>
    <message>
        <source>%1: reenviada.</source>
        <translation>%1: resent.</translation>
    </message>
    <message>
        <source>%1: falhou: %2</source>
        <translation>%1: failed: %2</translation>
    </message>
    <message>
        <source>O material %1 não existe mais: nada foi enviado.</source>
        <translation>Material %1 no longer exists: nothing was sent.</translation>
    </message>
    <message>
        <source>A família %1 não existe mais: nada foi enviado.</source>
        <translation>Family %1 no longer exists: nothing was sent.</translation>
    </message>
    <message>
        <source>%1: esta operação não é reenviada por aqui.</source>
        <translation>%1: this operation is not resent from here.</translation>
    </message>
    <message>
        <source>%1: já está sendo reenviada por outra estação.</source>
        <translation>%1: another workstation is already resending it.</translation>
    </message>
    <message>
        <source>%1: não está pendente, nada foi enviado.</source>
        <translation>%1: not pending, nothing was sent.</translation>
    </message>
    <message>
        <source>%1: o recurso não está configurado na integração, nada foi enviado.</source>
        <translation>%1: the resource is not configured in the integration, nothing was sent.</translation>
    </message>
    <message>
        <source>Reenvio concluído: %1 enviada(s), %2 com falha, %3 sem registro, %4 não reenviada(s).</source>
        <translation>Resend finished: %1 sent, %2 failed, %3 without a record, %4 not resent.</translation>
    </message>
    <message>
        <source>... e mais %1.</source>
        <translation>... and %1 more.</translation>
    </message>
    <message>
        <source>Nenhuma das integrações escolhidas está em reenvio.</source>
        <translation>None of the chosen exchanges is being resent.</translation>
    </message>
    <message>
        <source>As integrações escolhidas estão marcadas como em reenvio por uma estação. Libere-as somente se nenhuma estação as estiver reenviando agora (a que as reenviava foi fechada ou caiu): uma estação que ainda as estiver reenviando pode enviá-las de novo.

Liberar as integrações escolhidas para reenvio?</source>
        <translation>The chosen exchanges are marked as being resent by a workstation. Release them only if no workstation is resending them now (the one that was resending them was closed or went down): a workstation still resending them may send them again.

Release the chosen exchanges for resending?</translation>
    </message>
    <message numerus="yes">
        <source>%n integração(ões) no filtro.</source>
        <translation>
            <numerusform>%n exchange in the filter.</numerusform>
            <numerusform>%n exchanges in the filter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n integração(ões) liberada(s) para reenvio.</source>
        <translation>
            <numerusform>%n exchange released for resending.</numerusform>
            <numerusform>%n exchanges released for resending.</numerusform>
        </translation>
    </message>
</context>
</TS>
