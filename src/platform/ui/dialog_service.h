// The dialog service: every message box and input box of the module goes
// through it, so that a test can read the question and give the answer
// without a real modal loop. Titles and icons follow the suite's habit:
// warnings are titled ".:: Advertência ::.", errors ".:: Erro ::.",
// information ".:: Informação ::.".
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace nuvra::ui {

enum class MessageIcon { Error, Warning, Information, Confirmation };

// Buttons of a message box; combine with |.
enum MessageButton : int { NoButton = 0, Ok = 1, Yes = 2, No = 4, Cancel = 8 };

enum class DialogKind { Message, Input };

struct DialogRequest {
    DialogKind kind = DialogKind::Message;
    QString title;
    QString text;  // the message, or the input box's prompt
    MessageIcon icon = MessageIcon::Information;
    int buttons = Ok;
    QString defaultValue;  // input boxes
};

struct DialogAnswer {
    MessageButton button = Ok;  // message boxes
    bool accepted = true;       // input boxes: false as Cancel
    QString value;              // input boxes
};

class DialogService {
public:
    // The button pressed. A responder, when installed, answers instead of a real box.
    static MessageButton messageBox(const QString& text, const QString& title, MessageIcon icon,
                                    int buttons);
    static void warning(const QString& text);
    static void error(const QString& text);
    static void information(const QString& text);
    // Confirmation icon; the buttons asked for (Yes | No, Yes | No | Cancel).
    static MessageButton confirmation(const QString& text, int buttons);

    // The typed value, or nothing when the box was cancelled.
    static std::optional<QString> inputQuery(const QString& title, const QString& prompt,
                                             const QString& defaultValue = {});
    // Like the suite's input box: the default value when cancelled.
    static QString inputBox(const QString& title, const QString& prompt,
                            const QString& defaultValue = {});

    static QString warningTitle();
    static QString errorTitle();
    static QString informationTitle();
    static QString confirmationTitle();

    using Responder = std::function<DialogAnswer(const DialogRequest&)>;
    static void setResponder(Responder responder);
    static bool hasResponder();

private:
    static DialogAnswer ask(const DialogRequest& request);
};

// Installs a responder for a scope and puts the previous one back afterwards.
class ScopedDialogResponder {
public:
    explicit ScopedDialogResponder(DialogService::Responder responder);
    ~ScopedDialogResponder();
    ScopedDialogResponder(const ScopedDialogResponder&) = delete;
    ScopedDialogResponder& operator=(const ScopedDialogResponder&) = delete;

private:
    DialogService::Responder m_previous;
};

}  // namespace nuvra::ui
