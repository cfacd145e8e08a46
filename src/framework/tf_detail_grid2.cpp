// The detail window: entry operations, the save and delete transactions,
// the single run of the focused field's exit handler before a save, the
// view-only pass and the close question.
#include "tf_detail_grid2.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <stdexcept>

#include "application_bridge.h"
#include "data/database.h"
#include "db/shared_routines.h"
#include "permissoes.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/speed_button.h"

namespace nuvra::framework {

namespace {

constexpr int kMaxSavedObjects = 512;

// Exactly this type, not a subclass (the view-only pass leaves other kinds alone).
template <class T>
bool isExactly(const QObject* object) {
    return object->metaObject() == &T::staticMetaObject;
}

}  // namespace

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    auto* bar = new QHBoxLayout(ToolBar);
    B_Novo = addSpeedButton(ToolBar, "B_Novo");
    B_Grava = addSpeedButton(ToolBar, "B_Grava");
    B_Sair = addSpeedButton(ToolBar, "B_Sair");
    bar->addWidget(B_Novo);
    bar->addWidget(B_Grava);
    bar->addStretch();
    bar->addWidget(B_Sair);
    layout->addWidget(ToolBar);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    layout->addWidget(m_client, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = addMenuItem(PopupMenu1, "Novo1", QKeySequence(Qt::Key_Insert));
    Grava1 = addMenuItem(PopupMenu1, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S));
    Sair1 = addMenuItem(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu1);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = addMenuItem(PopupMenu2, "Adiciona1", QKeySequence(Qt::Key_Insert));
    Modifica1 = addMenuItem(PopupMenu2, "Modifica1", QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = addMenuItem(PopupMenu2, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // The sub-record menu's shortcuts belong to the grids that use it, not to the window.
    for (QAction* item : PopupMenu2->actions()) {
        removeAction(item);
    }

    connect(B_Novo, &QToolButton::clicked, this, ui::guarded([this] { B_NovoClick(); }));
    connect(B_Grava, &QToolButton::clicked, this, ui::guarded([this] { B_GravaClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, ui::guarded([this] { B_SairClick(); }));
    connect(Novo1, &QAction::triggered, B_Novo, &QToolButton::click);
    connect(Grava1, &QAction::triggered, B_Grava, &QToolButton::click);
    connect(Sair1, &QAction::triggered, B_Sair, &QToolButton::click);

    FormCreate();
    // Last: the first window may switch the language, and this window gets the
    // change at once, so its controls must exist by then.
    installApplicationBridge();
    retranslateUi();
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

void TF_DetailGrid2::retranslateUi() {
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Grava e insere um novo registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Grava e fecha a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

void TF_DetailGrid2::FormCreate() {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    SavedObjectsCount = 0;
    OnShow = [this] { FormShow(); };
}

data::Database& TF_DetailGrid2::database() const {
    const std::string name = MainTable ? MainTable->DatabaseName : std::string("Data_Base");
    data::Database* db = data::Database::Find(name.empty() ? std::string("Data_Base") : name);
    if (!db) {
        throw std::runtime_error("Banco de dados '" + name + "' não encontrado");
    }
    return *db;
}

void TF_DetailGrid2::lePermissoes() {
    const Permissoes p = LePermissoes(CodigoPrograma);
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

void TF_DetailGrid2::cancelPendingEdit() {
    if (MainTable && (MainTable->State() == data::DataSetState::Edit ||
                      MainTable->State() == data::DataSetState::Insert)) {
        MainTable->Cancel();
    }
}

void TF_DetailGrid2::restoreSavedObjects() {
    for (int i = 0; i < SavedObjectsCount; ++i) {
        TSavedObject& saved = SavedObjects[static_cast<std::size_t>(i)];
        if (i == 0) {
            if (saved.OnShow) {
                OnShow = saved.OnShow;
            }
            continue;
        }
        if (!saved.SavedObject) {
            continue;
        }
        if (saved.SavedClass == "TSpeedButton") {
            static_cast<QWidget*>(saved.SavedObject.data())->setEnabled(saved.Enabled);
        } else if (saved.SavedClass == "TMenuItem") {
            static_cast<QAction*>(saved.SavedObject.data())->setEnabled(saved.Enabled);
        } else if (saved.SavedClass == "TDBGrid") {
            static_cast<ui::DBGrid*>(saved.SavedObject.data())->setReadOnly(saved.ReadOnly);
        }
    }
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::NovoRegistro(data::Query& MTable) {
    lePermissoes();
    restoreSavedObjects();
    MainTable = &MTable;
    SaveObjectsNow = false;
    m_consulta = false;
    Novo();
    showModal();
    cancelPendingEdit();
}

void TF_DetailGrid2::AlteraRegistro(data::Query& MTable) {
    MainTable = &MTable;
    lePermissoes();
    // A second view-only pass over states the first one locked would record them as
    // locked, and the next visit would inherit them.
    restoreSavedObjects();
    if (!OnShow) {
        OnShow = SavedObjects[0].OnShow;
    }
    SaveObjectsNow = NO_Update;
    m_consulta = false;
    Altera();
    showModal();
    cancelPendingEdit();
}

void TF_DetailGrid2::ConsultaRegistro(data::Query& MTable) {
    MainTable = &MTable;
    restoreSavedObjects();
    m_consulta = true;
    const std::array<QObject*, 4> locked{B_Grava, B_Novo, Grava1, Novo1};
    std::array<bool, 4> before{};
    for (std::size_t i = 0; i < locked.size(); ++i) {
        before[i] = locked[i]->property("enabled").toBool();
        locked[i]->setProperty("enabled", false);
    }
    struct Restore {
        const std::array<QObject*, 4>& objects;
        const std::array<bool, 4>& states;
        bool& consulta;
        ~Restore() {
            for (std::size_t i = 0; i < objects.size(); ++i) {
                objects[i]->setProperty("enabled", states[i]);
            }
            consulta = false;
        }
    } restore{locked, before, m_consulta};
    showModal();
    cancelPendingEdit();
}

void TF_DetailGrid2::ExcluiRegistro(data::Query& MTable) {
    if (ui::DialogService::confirmation(tr("Deseja excluir registro?"), ui::Yes | ui::No) !=
        ui::Yes) {
        return;
    }
    MainTable = &MTable;
    data::Database& db = database();
    if (!db.InTransaction()) {
        db.StartTransaction();
    }
    try {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        OnCommit(true);
        if (db.InTransaction()) {
            db.Commit();
        }
    } catch (...) {
        if (db.InTransaction()) {
            db.Rollback();
        }
        Cancela();
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid2::Novo() {
    MainTable->Insert();
}

void TF_DetailGrid2::Altera() {
    MainTable->Edit();
}

void TF_DetailGrid2::Cancela() {
    MainTable->CancelUpdates();
}

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    data::Database& db = database();
    if (!db.InTransaction()) {
        db.StartTransaction();
    }
    try {
        MainTable->Post();
        MainTable->ApplyUpdates();
        OnCommit(false);
        if (db.InTransaction()) {
            db.Commit();
        }
    } catch (...) {
        if (db.InTransaction()) {
            db.Rollback();
        }
        // The user's values stay on screen, in edit, for another try. A
        // failure to get there must not hide the save's own error.
        try {
            if (MainTable->Active() && MainTable->State() == data::DataSetState::Browse) {
                Altera();
            }
        } catch (const std::exception&) {
        }
        throw;
    }
    MainTable->CommitUpdates();
    markShownValues();
}

void TF_DetailGrid2::ExecutaOnExit() {
    QWidget* focused = QApplication::focusWidget();
    auto* edit = dynamic_cast<ui::DataAwareEdit*>(focused);
    if (!edit || focused->window() != this) {
        return;
    }
    const ui::ExitHandler handler = edit->OnExit;
    edit->OnExit = nullptr;
    QPointer<QWidget> control(focused);
    const auto restore = [&] {
        if (!control) {
            return;
        }
        edit->OnExit = handler;
        ui::refocus(control.data());
    };
    try {
        // The control's own exit step first, where its failure can stop the save.
        edit->updateRecord();
        focused->clearFocus();
        if (handler) {
            handler(focused);
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TF_DetailGrid2::B_NovoClick() {
    Grava();
    Novo();
    if (OnShow) {
        const std::function<void()> handler = OnShow;
        handler();
    }
    markShownValues();
}

void TF_DetailGrid2::B_GravaClick() {
    Grava();
    setResult(QDialog::Accepted);
    close();
}

void TF_DetailGrid2::B_SairClick() {
    close();
}

void TF_DetailGrid2::FormShow() {
    if (FirstTabField && FirstTabField->isEnabled() &&
        FirstTabField->focusPolicy() != Qt::NoFocus) {
        FirstTabField->setFocus(Qt::OtherFocusReason);
    }
}

void TF_DetailGrid2::markShownValues() {
    m_shownValues.clear();
    if (!MainTable || !MainTable->Active()) {
        return;
    }
    for (std::size_t i = 0; i < MainTable->FieldCount(); ++i) {
        m_shownValues.push_back(MainTable->Fields(i).Value());
    }
}

bool TF_DetailGrid2::userChangedValues() const {
    if (!MainTable || !MainTable->Active()) {
        return false;
    }
    if (m_shownValues.size() != MainTable->FieldCount()) {
        return true;
    }
    for (std::size_t i = 0; i < m_shownValues.size(); ++i) {
        if (data::valueText(MainTable->Fields(i).Value()) != data::valueText(m_shownValues[i])) {
            return true;
        }
    }
    return false;
}

void TF_DetailGrid2::FormActivate() {
    // The show handler has run: defaults and the rules it ran are not the user's changes.
    markShownValues();
    if (!SaveObjectsNow) {
        return;
    }
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    SavedObjectsCount = 1;
    const QList<QObject*> components = findChildren<QObject*>();
    for (QObject* component : components) {
        if (SavedObjectsCount > kMaxSavedObjects) {
            break;
        }
        TSavedObject& saved = SavedObjects[static_cast<std::size_t>(SavedObjectsCount)];
        if (isExactly<ui::SpeedButton>(component) && component != B_Sair) {
            auto* button = static_cast<ui::SpeedButton*>(component);
            saved = TSavedObject{};
            saved.SavedObject = component;
            saved.SavedClass = "TSpeedButton";
            saved.Enabled = button->isEnabled();
            button->setEnabled(false);
            ++SavedObjectsCount;
        } else if (isExactly<ui::MenuItem>(component) && component != Sair1) {
            auto* item = static_cast<ui::MenuItem*>(component);
            saved = TSavedObject{};
            saved.SavedObject = component;
            saved.SavedClass = "TMenuItem";
            saved.Enabled = item->isEnabled();
            item->setEnabled(false);
            ++SavedObjectsCount;
        } else if (isExactly<ui::DBGrid>(component)) {
            auto* grid = static_cast<ui::DBGrid*>(component);
            saved = TSavedObject{};
            saved.SavedObject = component;
            saved.SavedClass = "TDBGrid";
            saved.ReadOnly = grid->readOnly();
            grid->setReadOnly(true);
            ++SavedObjectsCount;
        }
    }
    SaveObjectsNow = false;
}

void TF_DetailGrid2::FormClose(bool& canClose) {
    canClose = true;
    if (!MainTable || NO_Update || m_consulta || !MainTable->CachedUpdates) {
        return;
    }
    // What the user typed into the focused field counts as a change too. Text that is no
    // value of its field (letters in a number) cannot be kept, and must not keep the
    // window from closing either.
    if (auto* edit = dynamic_cast<ui::DataAwareEdit*>(QApplication::focusWidget());
        edit && edit->widget()->window() == this) {
        if (edit->pendingValid()) {
            edit->updateRecord();
        } else {
            edit->discardPending();
        }
    }
    if (!userChangedValues()) {
        // Nothing of the user's to lose: what a refused save left in the cache goes.
        if (MainTable->UpdatesPending()) {
            cancelPendingEdit();
            Cancela();
        }
        return;
    }
    switch (ui::DialogService::confirmation(tr("Dados alterados. Deseja gravar o registro?"),
                                            ui::Yes | ui::No | ui::Cancel)) {
        case ui::Yes:
            Grava();  // a failure keeps the window open (the event guard shows it)
            break;
        case ui::No:
            Cancela();
            break;
        default:
            canClose = false;
            break;
    }
}

bool TF_DetailGrid2::previewKeyPress(QKeyEvent* event) {
    return handleEnterKey(event, false);
}

}  // namespace nuvra::framework
