// The shared dialogs are found at each call, so that a search follows
// LibExit and a new start-up.
#include "pesquisa_sub_registro.h"

#include <QShortcut>
#include <stdexcept>

#include "framework/tf_pesquisa_global.h"
#include "framework/tf_pesquisa_global2.h"
#include "host/library_application.h"
#include "ui/data_controls.h"
#include "ui/event_guard.h"
#include "ui/speed_button.h"

namespace nuvra::materials {

namespace {

template <class Dialogo>
Dialogo& dialogo(const char* nome) {
    Dialogo* d = nullptr;
    if (host::LibraryApplication::exists()) {
        d = dynamic_cast<Dialogo*>(host::LibraryApplication::instance().sharedObject(nome));
    }
    if (!d) {
        throw std::runtime_error("A pesquisa não está disponível");
    }
    return *d;
}

}  // namespace

engine::Value PesquisaGlobal(const std::string& sql, bool wordSearch) {
    auto& d = dialogo<framework::TF_PesquisaGlobal>("F_PesquisaGlobal");
    d.Query.Close();
    d.Query.SetSQLText(sql);
    d.ResultField = 2;
    d.WordSearch = wordSearch;
    return d.Open();
}

engine::Value PesquisaGlobal2(const std::string& sql, int resultField, int defaultField) {
    auto& d = dialogo<framework::TF_PesquisaGlobal2>("F_PesquisaGlobal2");
    return d.Open(sql, resultField, defaultField, 1, framework::pgStyle::pgWordSearch);
}

void LigaPesquisa(ui::DBEdit* campo, ui::SpeedButton* botao, std::function<void()> pesquisa) {
    QObject::connect(botao, &QToolButton::clicked, campo, ui::guarded(pesquisa));
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_F3), campo);
    atalho->setContext(Qt::WidgetShortcut);
    // F3 only does what the button would: nothing while the button is off.
    QObject::connect(atalho, &QShortcut::activated, botao, [botao] {
        if (botao->isEnabled()) {
            botao->click();
        }
    });
}

void Pesquisa(ui::DBEdit* campo, const std::function<engine::Value()>& dialogo) {
    campo->setFocus(Qt::OtherFocusReason);
    const engine::Value valor = dialogo();
    if (valor.isNull()) {
        return;
    }
    campo->dataLink().write(valor);
    // A control is not refreshed by its own write; the field's rules read what it shows.
    campo->setText(QString::fromStdString(campo->dataLink().text()));
    if (campo->OnExit) {
        const ui::ExitHandler saida = campo->OnExit;
        saida(campo);
    }
}

}  // namespace nuvra::materials
