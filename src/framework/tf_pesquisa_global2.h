// The column search dialog: the caller hands over a statement, the result
// column and the preselected column and operator; the user narrows the
// list by column, operator and value, and Open returns the chosen row's
// result column.
#pragma once

#include "pesquisa_colunas_form.h"

namespace nuvra::framework {

class TF_PesquisaGlobal2 : public PesquisaColunasForm {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    ui::SpeedButton* B_Pesquisa;

    // The result column of the accepted row, or null when cancelled.
    engine::Value Open(const std::string& sqlPesquisa, int resultField, int defaultField,
                       int defaultOperator, pgStyle style);

    void FormShow();
    void B_PesquisaClick();
    void Localizar1Click();

protected:
    QStringList operadores() const override;
    ui::SpeedButton* botaoPesquisa() const override { return B_Pesquisa; }
    void pesquisaPeloPainel() override;
    void retranslateUi() override;
};

}  // namespace nuvra::framework
