// The column search. The column name reaches the statement in double
// quotes and the typed value as a quoted literal (Predicado), so neither
// can change the statement's shape.
#include "pesquisa_colunas_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include "pesquisa_sql.h"
#include "text/strings.h"
#include "ui/db_grid.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/speed_button.h"

namespace nuvra::framework {

PesquisaColunasForm::PesquisaColunasForm(QWidget* parent) : PesquisaForm(parent) {
    auto* linha = new QHBoxLayout(Panel1);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    RadioButton1 = new QRadioButton(Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setChecked(true);
    RadioButton3 = new QRadioButton(Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    // Long column names must not squeeze the typed word out of the row.
    for (QComboBox* lista : {ComboBox1, ComboBox2}) {
        lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lista->setMinimumContentsLength(12);
    }
    linha->addWidget(ComboBox1);
    linha->addWidget(ComboBox2);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(RadioButton1);
    linha->addWidget(RadioButton2);
    linha->addWidget(RadioButton3);
    // Enter is read in previewKeyPress: the item only names the key.
    Localizar1 = addMenuItem(PopupMenu2, "Localizar1", QKeySequence());
    DBGrid1->OnTitleClick = [this](ui::DBGrid&, int column) {
        ui::EventGuard::run([&] { ordenaPelaColuna(column); });
    };
    PesquisaColunasForm::retranslateUi();
}

void PesquisaColunasForm::retranslateUi() {
    PesquisaForm::retranslateUi();
    RadioButton1->setText(tr("Mi&núsculas"));
    RadioButton2->setText(tr("&Maiúsculas"));
    RadioButton3->setText(tr("&Idêntico"));
}

std::string PesquisaColunasForm::Predicado(const std::string& operador, const std::string& valor) {
    return framework::Predicado(operador, valor);
}

std::string PesquisaColunasForm::condicaoDigitada() const {
    const std::string coluna = nomeEntreAspas(ComboBox1->currentText().toStdString());
    const std::string digitado = Word_Search->text().toStdString();
    std::string expressao;
    std::string valor;
    if (RadioButton2->isChecked()) {
        expressao = "Upper(" + coluna + ")";
        valor = text::upperAscii(digitado);
    } else if (RadioButton1->isChecked()) {
        expressao = "Lower(" + coluna + ")";
        valor = text::lowerAscii(digitado);
    } else {
        expressao = coluna;
        valor = digitado;
    }
    // The operator list holds the statement's texts; a translated list
    // would still be indexed the same way.
    const int indice = ComboBox2->currentIndex();
    const QStringList lista = operadores();
    const std::string operador = lista.value(indice < 0 ? 0 : indice, lista.value(0)).toStdString();
    return expressao + " " + Predicado(operador, valor) + condicaoAdicional();
}

void PesquisaColunasForm::pesquisa() {
    Ampulheta ampulheta;
    std::vector<std::string> sql = Query.SQL();
    aplicaCondicao(sql, condicaoDaPesquisa());
    Query.SetSQL(std::move(sql));
    abreQuery();
}

void PesquisaColunasForm::preparaPainel(pgStyle style, int defaultField, int defaultOperator) {
    const bool painel = style == pgStyle::pgWordSearch;
    Panel1->setVisible(painel);
    botaoPesquisa()->setVisible(painel);
    Pesquisar1->setEnabled(painel);
    // Filled also when hidden: a list left from the previous statement would
    // name columns this one does not have.
    ComboBox1->clear();
    for (std::size_t i = 0; i < Query.FieldCount(); ++i) {
        ComboBox1->addItem(QString::fromStdString(Query.Fields(i).FieldName()));
    }
    ComboBox1->setCurrentIndex(defaultField - 1 < ComboBox1->count() ? defaultField - 1 : -1);
    ComboBox2->clear();
    ComboBox2->addItems(operadores());
    ComboBox2->setCurrentIndex(defaultOperator - 1 < ComboBox2->count() ? defaultOperator - 1 : -1);
}

void PesquisaColunasForm::ordenaPelaColuna(int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= DBGrid1->columns().size()) {
        return;
    }
    Ampulheta ampulheta;
    std::vector<std::string> sql = Query.SQL();
    aplicaOrdem(sql, DBGrid1->columns()[static_cast<std::size_t>(column)].FieldName);
    Query.SetSQL(std::move(sql));
    abreQuery();
}

}  // namespace nuvra::framework
