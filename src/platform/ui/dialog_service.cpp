// Real message and input boxes, or the installed responder. Button texts are
// our own (Portuguese in the source) so that they follow the module's
// language rather than the desktop's.
#include "dialog_service.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace nuvra::ui {

namespace {

DialogService::Responder& responderSlot() {
    static DialogService::Responder responder;
    return responder;
}

QString tr(const char* text) {
    return QCoreApplication::translate("nuvra::ui::DialogService", text);
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Confirmation:
            break;
    }
    return QMessageBox::Question;
}

DialogAnswer showReal(const DialogRequest& request) {
    DialogAnswer answer;
    if (request.kind == DialogKind::Input) {
        bool ok = false;
        const QString value = QInputDialog::getText(nullptr, request.title, request.text,
                                                    QLineEdit::Normal, request.defaultValue, &ok);
        answer.accepted = ok;
        answer.value = ok ? value : request.defaultValue;
        return answer;
    }
    QMessageBox box(boxIcon(request.icon), request.title, request.text);
    struct Choice {
        MessageButton button;
        const char* caption;
        QMessageBox::ButtonRole role;
    };
    const Choice choices[] = {
        {Yes, QT_TRANSLATE_NOOP("nuvra::ui::DialogService", "&Sim"), QMessageBox::YesRole},
        {No, QT_TRANSLATE_NOOP("nuvra::ui::DialogService", "&Não"), QMessageBox::NoRole},
        {Ok, QT_TRANSLATE_NOOP("nuvra::ui::DialogService", "OK"), QMessageBox::AcceptRole},
        {Cancel, QT_TRANSLATE_NOOP("nuvra::ui::DialogService", "Cancelar"),
         QMessageBox::RejectRole}};
    std::vector<std::pair<QAbstractButton*, MessageButton>> made;
    for (const Choice& choice : choices) {
        if (request.buttons & choice.button) {
            made.emplace_back(box.addButton(tr(choice.caption), choice.role), choice.button);
        }
    }
    if (made.empty()) {
        made.emplace_back(box.addButton(tr("OK"), QMessageBox::AcceptRole), Ok);
    }
    box.exec();
    // Closing the box with its title bar counts as its escape button: Cancel, No or OK.
    answer.button = (request.buttons & Cancel) ? Cancel : (request.buttons & No) ? No : Ok;
    for (const auto& [button, value] : made) {
        if (box.clickedButton() == button) {
            answer.button = value;
        }
    }
    return answer;
}

}  // namespace

void DialogService::setResponder(Responder responder) {
    responderSlot() = std::move(responder);
}

bool DialogService::hasResponder() {
    return static_cast<bool>(responderSlot());
}

DialogAnswer DialogService::ask(const DialogRequest& request) {
    if (responderSlot()) {
        // A copy: the responder may install another one while it answers.
        Responder responder = responderSlot();
        return responder(request);
    }
    return showReal(request);
}

QString DialogService::warningTitle() {
    return tr(".:: Advertência ::.");
}

QString DialogService::errorTitle() {
    return tr(".:: Erro ::.");
}

QString DialogService::informationTitle() {
    return tr(".:: Informação ::.");
}

QString DialogService::confirmationTitle() {
    return tr(".:: Confirmação ::.");
}

MessageButton DialogService::messageBox(const QString& text, const QString& title, MessageIcon icon,
                                        int buttons) {
    DialogRequest request;
    request.kind = DialogKind::Message;
    request.title = title;
    request.text = text;
    request.icon = icon;
    request.buttons = buttons;
    return ask(request).button;
}

void DialogService::warning(const QString& text) {
    messageBox(text, warningTitle(), MessageIcon::Warning, Ok);
}

void DialogService::error(const QString& text) {
    messageBox(text, errorTitle(), MessageIcon::Error, Ok);
}

void DialogService::information(const QString& text) {
    messageBox(text, informationTitle(), MessageIcon::Information, Ok);
}

MessageButton DialogService::confirmation(const QString& text, int buttons) {
    return messageBox(text, confirmationTitle(), MessageIcon::Confirmation, buttons);
}

std::optional<QString> DialogService::inputQuery(const QString& title, const QString& prompt,
                                                 const QString& defaultValue) {
    DialogRequest request;
    request.kind = DialogKind::Input;
    request.title = title;
    request.text = prompt;
    request.defaultValue = defaultValue;
    const DialogAnswer answer = ask(request);
    if (!answer.accepted) {
        return std::nullopt;
    }
    return answer.value;
}

QString DialogService::inputBox(const QString& title, const QString& prompt,
                                const QString& defaultValue) {
    return inputQuery(title, prompt, defaultValue).value_or(defaultValue);
}

ScopedDialogResponder::ScopedDialogResponder(DialogService::Responder responder)
    : m_previous(responderSlot()) {
    DialogService::setResponder(std::move(responder));
}

ScopedDialogResponder::~ScopedDialogResponder() {
    DialogService::setResponder(std::move(m_previous));
}

}  // namespace nuvra::ui
