// The column search dialog's opening and its search button.
#include "tf_pesquisa_global2.h"

#include <QLayout>
#include <QLineEdit>

#include "pesquisa_sql.h"
#include "ui/db_grid.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/speed_button.h"

namespace nuvra::framework {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : PesquisaColunasForm(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa = addSpeedButton(Panel1, "B_Pesquisa");
    Panel1->layout()->addWidget(B_Pesquisa);
    connect(B_Pesquisa, &QToolButton::clicked, this, ui::guarded([this] { B_PesquisaClick(); }));
    connect(Pesquisar1, &QAction::triggered, this, ui::guarded([this] { B_PesquisaClick(); }));
    connect(Localizar1, &QAction::triggered, this, ui::guarded([this] { Localizar1Click(); }));
    OnShow = [this] { FormShow(); };
    TF_PesquisaGlobal2::retranslateUi();
}

void TF_PesquisaGlobal2::retranslateUi() {
    PesquisaColunasForm::retranslateUi();
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Localizar1->setText(tr("&Localizar"));
}

QStringList TF_PesquisaGlobal2::operadores() const {
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

void TF_PesquisaGlobal2::FormShow() {
    if (Panel1->isVisible()) {
        Word_Search->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    pesquisa();
}

void TF_PesquisaGlobal2::Localizar1Click() {
    B_PesquisaClick();
}

void TF_PesquisaGlobal2::pesquisaPeloPainel() {
    B_PesquisaClick();
}

engine::Value TF_PesquisaGlobal2::Open(const std::string& sqlPesquisa, int resultField,
                                       int defaultField, int defaultOperator, pgStyle style) {
    Query.Close();
    Query.SetSQL({"SELECT * FROM (", sqlPesquisa, ")", kMarcadorWhere, kMarcadorOrderBy});
    abreQuery();
    preparaPainel(style, defaultField, defaultOperator);
    engine::Value resultado;
    if (showModal() == QDialog::Accepted) {
        resultado = valorDaColuna(resultField);
    }
    Query.Close();
    return resultado;
}

}  // namespace nuvra::framework
