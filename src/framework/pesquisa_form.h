// What the four shared search dialogs have in common: the read-only grid
// over their query on "Data_Base", the search panel with its typed word,
// the OK/Cancela toolbar (and the hidden Tabela), the grid's popup menu,
// and the keys: Enter in the search panel searches, Enter in the grid
// accepts, Escape cancels, double-clicking a row accepts. Each dialog is
// made once at start-up and lives until LibExit.
#pragma once

#include <QPointer>

#include "data/query.h"
#include "engine/value.h"
#include "host/library_application.h"
#include "tf_global_form5.h"

class QLineEdit;
class QMenu;

namespace nuvra::ui {
class DBGrid;
class MenuItem;
class SpeedButton;
}  // namespace nuvra::ui

namespace nuvra::framework {

enum class pgStyle { pgSingle, pgWordSearch };

class PesquisaForm : public TF_Global_Form5, public host::SharedObject {
    Q_OBJECT
public:
    explicit PesquisaForm(QWidget* parent = nullptr);
    ~PesquisaForm() override;

    data::Query Query{"Query"};

    int ResultField = 1;
    bool WordSearch = false;
    QPointer<QWidget> TableForm;  // kept for callers; unused

    QWidget* Panel1;
    QLineEdit* Word_Search;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_Tabela;
    ui::DBGrid* DBGrid1;
    QMenu* PopupMenu1;  // the grid's
    ui::MenuItem* Pesquisar1;
    ui::MenuItem* OK1;
    ui::MenuItem* Cancela1;
    QMenu* PopupMenu2;  // the search panel's

    void B_OKClick();
    void B_CancelaClick();
    void DBGrid1DblClick();

    // Column `coluna` (1-based) of the current row; null when there is none.
    engine::Value valorDaColuna(int coluna);

protected:
    // Enter in the search panel: search (and, where the dialog says so, focus the grid).
    virtual void pesquisaPeloPainel() = 0;
    // After every opening of the query: the grid's columns follow its fields.
    virtual void colunasAbertas();
    void abreQuery();

    bool previewKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;
};

// Shows the hourglass for a scope; restored however the scope ends.
class Ampulheta {
public:
    Ampulheta();
    ~Ampulheta();
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

}  // namespace nuvra::framework
