// The search dialogs' shared frame. Enter is handled here rather than by
// menu shortcuts, because the same key means "search" in the panel and
// "accept" in the grid.
#include "pesquisa_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include "ui/db_grid.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/speed_button.h"

namespace nuvra::framework {

Ampulheta::Ampulheta() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Ampulheta::~Ampulheta() {
    QApplication::restoreOverrideCursor();
}

PesquisaForm::PesquisaForm(QWidget* parent) : TF_Global_Form5(parent) {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setSizeGripEnabled(true);
    resize(620, 420);

    auto* bar = static_cast<QHBoxLayout*>(ToolBar->layout());
    B_OK = addSpeedButton(ToolBar, "B_OK");
    B_Cancela = addSpeedButton(ToolBar, "B_Cancela");
    B_Tabela = addSpeedButton(ToolBar, "B_Tabela");
    B_Tabela->setVisible(false);
    bar->addWidget(B_OK);
    bar->addWidget(B_Cancela);
    bar->addWidget(B_Tabela);
    bar->addStretch();

    auto* client = new QVBoxLayout(clientArea());
    Panel1 = new QWidget(clientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    // Room for a word of some length, whatever else shares the row.
    Word_Search->setMinimumWidth(Word_Search->fontMetrics().averageCharWidth() * 20);
    DBGrid1 = new ui::DBGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSet(&Query);
    client->addWidget(Panel1);
    client->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = addMenuItem(PopupMenu1, "Pesquisar1", QKeySequence(Qt::Key_F3));
    // Enter is shown on the item; the key itself is read in previewKeyPress.
    OK1 = addMenuItem(PopupMenu1, "OK1", QKeySequence());
    Cancela1 = addMenuItem(PopupMenu1, "Cancela1", QKeySequence(Qt::Key_Escape));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Panel1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(Panel1->mapToGlobal(at)); });

    connect(B_OK, &QToolButton::clicked, this, ui::guarded([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, ui::guarded([this] { B_CancelaClick(); }));
    connect(OK1, &QAction::triggered, this, ui::guarded([this] { B_OKClick(); }));
    connect(Cancela1, &QAction::triggered, this, ui::guarded([this] { B_CancelaClick(); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            ui::guarded([this] { DBGrid1DblClick(); }));
    PesquisaForm::retranslateUi();
}

PesquisaForm::~PesquisaForm() {
    DBGrid1->setDataSet(nullptr);
}

void PesquisaForm::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Tabela->setText(tr("&Tabela"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

void PesquisaForm::B_OKClick() {
    accept();
}

void PesquisaForm::B_CancelaClick() {
    reject();
}

void PesquisaForm::DBGrid1DblClick() {
    B_OKClick();
}

engine::Value PesquisaForm::valorDaColuna(int coluna) {
    if (!Query.Active() || Query.IsEmpty() || coluna < 1 ||
        static_cast<std::size_t>(coluna) > Query.FieldCount()) {
        return {};
    }
    return Query.Fields(static_cast<std::size_t>(coluna - 1)).Value();
}

void PesquisaForm::abreQuery() {
    Query.Close();
    Query.Open();
    colunasAbertas();
    // The names and codes must be readable without widening each column by hand.
    DBGrid1->fitColumnsToContents();
}

void PesquisaForm::colunasAbertas() {
    std::vector<ui::GridColumn> colunas;
    for (std::size_t i = 0; i < Query.FieldCount(); ++i) {
        ui::GridColumn c;
        c.FieldName = Query.Fields(i).FieldName();
        c.Caption = QString::fromStdString(c.FieldName);
        c.ReadOnly = true;
        colunas.push_back(std::move(c));
    }
    DBGrid1->setColumns(std::move(colunas));
}

bool PesquisaForm::previewKeyPress(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    QWidget* focused = QApplication::focusWidget();
    for (QWidget* w = focused; w && w != this; w = w->parentWidget()) {
        if (w == Panel1) {
            pesquisaPeloPainel();
            return true;
        }
        if (w == DBGrid1) {
            B_OKClick();
            return true;
        }
    }
    return false;
}

}  // namespace nuvra::framework
