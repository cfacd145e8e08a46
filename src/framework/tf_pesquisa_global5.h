// The column search dialog most screens use for their F3 searches: like
// TF_PesquisaGlobal2 with an initial order, a hidden ROWID column, and a
// search that finds exactly one row accepting it at once.
#pragma once

#include "pesquisa_colunas_form.h"

namespace nuvra::framework {

class TF_PesquisaGlobal5 : public PesquisaColunasForm {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    ui::SpeedButton* B_Localiza;

    // The result column of the accepted row, or null when cancelled.
    engine::Value Open(const std::string& sqlPesquisa, int resultField, int defaultField,
                       int defaultOperator, pgStyle style, const std::string& orderField);

    void FormShow();
    void B_LocalizaClick();
    void Localizar1Click();
    void Word_SearchChange();

protected:
    QStringList operadores() const override;
    ui::SpeedButton* botaoPesquisa() const override { return B_Localiza; }
    void pesquisaPeloPainel() override;
    void colunasAbertas() override;
    void retranslateUi() override;
    // Wraps the statement, opens it and prepares the search panel.
    void abre(std::vector<std::string> sql, int defaultField, int defaultOperator, pgStyle style);
    // After a search: one row is accepted at once, several go to the first.
    virtual void depoisDaPesquisa();

    bool m_painelAtivo = false;
};

}  // namespace nuvra::framework
