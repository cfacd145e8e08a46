// Variant 5's opening, its search with the single-hit acceptance, and the
// ROWID column that stays in the query but never shows.
#include "tf_pesquisa_global5.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>

#include "pesquisa_sql.h"
#include "text/strings.h"
#include "ui/db_grid.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/speed_button.h"

namespace nuvra::framework {

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : PesquisaColunasForm(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    B_Localiza = addSpeedButton(Panel1, "B_Localiza");
    B_Localiza->setEnabled(false);
    Panel1->layout()->addWidget(B_Localiza);
    connect(B_Localiza, &QToolButton::clicked, this, ui::guarded([this] { B_LocalizaClick(); }));
    connect(Pesquisar1, &QAction::triggered, this, ui::guarded([this] { B_LocalizaClick(); }));
    connect(Localizar1, &QAction::triggered, this, ui::guarded([this] { Localizar1Click(); }));
    connect(Word_Search, &QLineEdit::textChanged, this,
            ui::guarded([this] { Word_SearchChange(); }));
    OnShow = [this] { FormShow(); };
    TF_PesquisaGlobal5::retranslateUi();
}

void TF_PesquisaGlobal5::retranslateUi() {
    PesquisaColunasForm::retranslateUi();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1->setText(tr("Localizar"));
}

QStringList TF_PesquisaGlobal5::operadores() const {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

void TF_PesquisaGlobal5::Word_SearchChange() {
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5::FormShow() {
    if (m_painelAtivo) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    pesquisa();
    depoisDaPesquisa();
}

void TF_PesquisaGlobal5::depoisDaPesquisa() {
    if (Query.RecordCount() == 1) {
        B_OKClick();
    } else if (Query.RecordCount() > 1) {
        Query.First();
    }
}

void TF_PesquisaGlobal5::Localizar1Click() {
    B_LocalizaClick();
    if (isVisible()) {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesquisaGlobal5::pesquisaPeloPainel() {
    Localizar1Click();
}

void TF_PesquisaGlobal5::colunasAbertas() {
    PesquisaColunasForm::colunasAbertas();
    const auto& colunas = DBGrid1->columns();
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        DBGrid1->setColumnHidden(static_cast<int>(i),
                                 text::upperAscii(colunas[i].FieldName) == "ROWID");
    }
}

void TF_PesquisaGlobal5::abre(std::vector<std::string> sql, int defaultField, int defaultOperator,
                              pgStyle style) {
    Query.Close();
    Query.SetSQL(std::move(sql));
    abreQuery();
    preparaPainel(style, defaultField, defaultOperator);
    m_painelAtivo = style == pgStyle::pgWordSearch;
    if (m_painelAtivo) {
        for (int i = ComboBox1->count() - 1; i >= 0; --i) {
            if (text::upperAscii(ComboBox1->itemText(i).toStdString()) == "ROWID") {
                ComboBox1->removeItem(i);
            }
        }
    }
}

engine::Value TF_PesquisaGlobal5::Open(const std::string& sqlPesquisa, int resultField,
                                       int defaultField, int defaultOperator, pgStyle style,
                                       const std::string& orderField) {
    std::vector<std::string> sql{"SELECT * FROM (", sqlPesquisa, ")", kMarcadorWhere,
                                 kMarcadorOrderBy};
    if (!text::trim(orderField).empty()) {
        sql.push_back("ORDER BY " + nomeEntreAspas(text::trim(orderField)));
    }
    abre(std::move(sql), defaultField, defaultOperator, style);
    engine::Value resultado;
    if (showModal() == QDialog::Accepted) {
        resultado = valorDaColuna(resultField);
    }
    Query.Close();
    return resultado;
}

}  // namespace nuvra::framework
