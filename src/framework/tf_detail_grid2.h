// The detail window every register edits one record in. A list window makes
// one and hands it its data set with NovoRegistro, AlteraRegistro,
// ExcluiRegistro or ConsultaRegistro; the window runs modally. It owns the
// save protocol: the data set's cached updates are applied in a transaction
// on the shared connection, the derived window's OnCommit runs inside it,
// and everything commits or rolls back together. Without update rights the
// window opens view-only: its toolbar buttons, menu items and grids are
// locked (and given back exactly as they were by the next NovoRegistro).
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/query.h"
#include "ui/data_controls.h"
#include "ui/form.h"

class QMenu;

namespace nuvra::ui {
class DBGrid;
class MenuItem;
class SpeedButton;
}  // namespace nuvra::ui

namespace nuvra::framework {

// One state set aside by the view-only pass.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    std::string SavedClass;  // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;
    bool ReadOnly = false;
    std::function<void()> OnShow;  // entry 0 only: the window's show handler
    // Kept for derived windows that set handlers aside as well.
    ui::ExitHandler OnEnter;
    ui::ExitHandler OnExit;
    std::function<void(QKeyEvent*)> OnKeyDown;
};

// Entry 0 holds the show handler; entries 1 to 512 hold controls.
using TSavedObjects = std::array<TSavedObject, 513>;

class TF_DetailGrid2 : public ui::Form {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);
    ~TF_DetailGrid2() override;

    data::Query* MainTable = nullptr;
    int ButtonResult = 0;
    QWidget* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Runs inside the save (false) or delete (true) transaction; raising fails it.
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel;
    // The program whose rights apply (its statements' tag number); 0 keeps the session's.
    int CodigoPrograma = 0;

    QWidget* ToolBar;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Grava;
    ui::SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Grava1;
    ui::MenuItem* Sair1;
    // For the sub-record grids of derived windows; no actions here.
    QMenu* PopupMenu2;
    ui::MenuItem* Adiciona1;
    ui::MenuItem* Modifica1;
    ui::MenuItem* Exclui1;

    // Where a derived window puts its controls, below the toolbar.
    QWidget* clientArea() const { return m_client; }

    void NovoRegistro(data::Query& MTable);
    void AlteraRegistro(data::Query& MTable);
    void ExcluiRegistro(data::Query& MTable);
    void ConsultaRegistro(data::Query& MTable);
    virtual void Novo();
    void Altera();
    virtual void Grava();
    void Cancela();
    void ExecutaOnExit();

    void B_NovoClick();
    void B_GravaClick();
    void B_SairClick();
    // The base show handler; a derived window sets FirstTabField and
    // OnCommit in its own and then calls this one.
    virtual void FormShow();

    int savedObjectsCount() const { return SavedObjectsCount; }
    const TSavedObject& savedObject(int index) const {
        return SavedObjects.at(static_cast<std::size_t>(index));
    }

protected:
    void FormCreate();
    void FormActivate() override;
    // Takes the record as the user finds it: what differs from it at closing is the user's.
    void markShownValues();
    void FormClose(bool& canClose) override;
    bool previewKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

private:
    void lePermissoes();
    data::Database& database() const;
    void cancelPendingEdit();
    // Gives back what a view-only pass locked, so that every visit starts from the
    // window's own states.
    void restoreSavedObjects();
    bool userChangedValues() const;

    std::string LogNuvra;
    QWidget* CurrentComponent = nullptr;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    bool m_consulta = false;
    std::vector<engine::Value> m_shownValues;
    QWidget* m_client;
};

}  // namespace nuvra::framework
