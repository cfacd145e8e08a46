// The plain window and the single-button window.
#include "tf_global_form5.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include "application_bridge.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/speed_button.h"

namespace nuvra::framework {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : ui::Form(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    new QHBoxLayout(ToolBar);
    layout->addWidget(ToolBar);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    layout->addWidget(m_client, 1);
    // Last: the first window may switch the language, and this window gets the
    // change at once, so its controls must exist by then.
    installApplicationBridge();
    retranslateUi();
}

void TF_Global_Form5::retranslateUi() {
    setWindowTitle(tr("<Inserir um Título>"));
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setSizeGripEnabled(true);
    auto* bar = static_cast<QHBoxLayout*>(ToolBar->layout());
    bar->addStretch();
    B_Sair = addSpeedButton(ToolBar, "B_Sair");
    bar->addWidget(B_Sair);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Sair1 = addMenuItem(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu1);
    connect(B_Sair, &QToolButton::clicked, this, ui::guarded([this] { B_SairClick(); }));
    connect(Sair1, &QAction::triggered, B_Sair, &QToolButton::click);
    retranslateUi();
}

void TF_Single_Form5::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::B_SairClick() {
    close();
}

bool TF_Single_Form5::previewKeyPress(QKeyEvent* event) {
    return handleEnterKey(event, false);
}

}  // namespace nuvra::framework
