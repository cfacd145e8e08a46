// What the column searches (TF_PesquisaGlobal2, TF_PesquisaGlobal5 and the
// report variant) share: the caller's statement wrapped between the WHERE
// and ORDER BY marker lines, the column and operator lists, the letter-case
// options, the search that replaces the condition between the markers, and
// the title click that replaces the order.
#pragma once

#include <QStringList>
#include <string>

#include "pesquisa_form.h"

class QComboBox;
class QRadioButton;

namespace nuvra::framework {

class PesquisaColunasForm : public PesquisaForm {
    Q_OBJECT
public:
    explicit PesquisaColunasForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;        // columns
    QComboBox* ComboBox2;        // operators
    QRadioButton* RadioButton1;  // Mi&núsculas
    QRadioButton* RadioButton2;  // &Maiúsculas
    QRadioButton* RadioButton3;  // &Idêntico
    ui::MenuItem* Localizar1;

    static std::string Predicado(const std::string& operador, const std::string& valor);

    // The condition for the chosen column, operator, case option and typed value.
    std::string condicaoDigitada() const;
    // Replaces the previous condition with the typed one and reopens.
    void pesquisa();

protected:
    // The operators in this dialog's order (the texts of the statement).
    virtual QStringList operadores() const = 0;
    // What a search adds to the typed condition (the report's active filter).
    virtual std::string condicaoAdicional() const { return {}; }
    // The whole condition of a search: the typed one unless a variant says otherwise.
    virtual std::string condicaoDaPesquisa() const { return condicaoDigitada(); }
    // Fills the lists from the opened query and selects the defaults (1-based).
    void preparaPainel(pgStyle style, int defaultField, int defaultOperator);
    void ordenaPelaColuna(int column);
    void retranslateUi() override;
    // The button that searches (B_Pesquisa or B_Localiza).
    virtual ui::SpeedButton* botaoPesquisa() const = 0;
};

}  // namespace nuvra::framework
