// The search dialog over a caller's complete statement: the caller fills
// Query's SQL (with a parameter WordSearch in its LIKE condition when it
// searches), ResultField and WordSearch, and Open returns the chosen row's
// result column, keeping every column of the row for GetResults. The typed
// word is always bound into the caller's parameter.
#pragma once

#include <vector>

#include "pesquisa_form.h"

class QLabel;
class QRadioButton;

namespace nuvra::framework {

class TF_PesquisaGlobal : public PesquisaForm {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    ui::SpeedButton* B_Pesquisa;
    QLabel* Label1;
    QRadioButton* RadioButton1;  // Conteúdo
    QRadioButton* RadioButton2;  // Iniciado por
    QRadioButton* RadioButton3;  // Finalizado por
    ui::MenuItem* Pesquisar2;

    // The result column of the accepted row, or null when cancelled.
    engine::Value Open();
    // Column `index` (1-based) of the last accepted row.
    engine::Value GetResults(int index) const;

    void FormShow();
    void B_PesquisaClick();
    void Pesquisar2Click();
    // Re-sorts by the clicked column's title; a statement the database
    // refuses is reported, and the previous one comes back.
    void OrdenaPorTitulo(ui::DBGrid& grid, int column);

    // The value bound to WordSearch for the typed text and the chosen mode.
    std::string valorWordSearch() const;

protected:
    void pesquisaPeloPainel() override;
    void retranslateUi() override;

private:
    void ligaWordSearch();
    std::vector<engine::Value> Results;
};

}  // namespace nuvra::framework
