// TF_Erro: the error window. Every error that escapes a window of the module
// ends in its Translate, which asks the server for the readable text, shows
// it in a small borderless window and keeps the raw message for "Copiar
// informações técnicas". Errors of the online accounting ("CTB_ONLINE") are
// recorded by the server as inconsistencies and listed in their own window
// instead.
#pragma once

#include <QDialog>
#include <QString>
#include <exception>
#include <functional>
#include <string>

#include "host/library_application.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace nuvra::errors {

class TF_Erro : public QDialog, public host::SharedObject {
    Q_OBJECT

public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    // The application object's exception handler. Only the error's message
    // is used; a silent abort shows nothing. When the server cannot
    // translate the message (connection lost, routine missing) the message
    // is shown as it is, and the translation's failure joins the technical
    // information.
    void Translate(QObject* Sender, const std::exception& E);

    // How this window and the inconsistency window are shown modally; tests
    // answer them here. Returns the modal result.
    std::function<int(QDialog&)> ShowModal = [](QDialog& dialog) { return dialog.exec(); };

    // The raw message of the error being shown.
    const QString& MensagemTecnica() const { return sMensagemTecnica; }

    QLabel* Image1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    // The statements of the accounting path, as the server expects them.
    static const std::string kGravaInconsistencia;
    static const std::string kZeraInconsistencia;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Captions and menu texts in the current language; the server's message
    // in Memo1 stays as the server wrote it.
    void retranslateUi();
    void Copiarinformaestcnicas1Click();
    void ProcessarContabilizacaoInconsistencia();
    void ShowTranslated(const std::string& message);

    QString sMensagemTecnica;
    // Set while this window is up: an error raised meanwhile gets a window
    // of its own instead of a second modal loop on this one.
    bool m_showing = false;
};

}  // namespace nuvra::errors
