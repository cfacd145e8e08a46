// The two OK/Cancel dialog bases.
#include "tfilter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "application_bridge.h"
#include "ui/event_guard.h"
#include "ui/speed_button.h"

namespace nuvra::framework {

namespace {

QWidget* toolbarAndClient(QWidget* window, QWidget*& toolbar) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    toolbar = new QWidget(window);
    toolbar->setObjectName(QStringLiteral("ToolBar"));
    new QHBoxLayout(toolbar);
    layout->addWidget(toolbar);
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("ClientArea"));
    layout->addWidget(client, 1);
    return client;
}

}  // namespace

TFilter::TFilter(QWidget* parent) : ui::Form(parent) {
    m_client = toolbarAndClient(this, ToolBar);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    B_OK = addSpeedButton(ToolBar, "B_OK");
    B_Cancela = addSpeedButton(ToolBar, "B_Cancela");
    ToolBar->layout()->addWidget(B_OK);
    ToolBar->layout()->addWidget(B_Cancela);
    static_cast<QHBoxLayout*>(ToolBar->layout())->addStretch();
    connect(B_OK, &QToolButton::clicked, this, ui::guarded([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, ui::guarded([this] { B_CancelaClick(); }));
    // Last: the first window may switch the language, and this window gets the
    // change at once, so its controls must exist by then.
    installApplicationBridge();
    retranslateUi();
}

void TFilter::retranslateUi() {
    setWindowTitle(tr("Filter"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
}

void TFilter::B_OKClick() {
    close();
}

void TFilter::B_CancelaClick() {
    close();
}

bool TFilter::previewKeyPress(QKeyEvent* event) {
    return handleEnterKey(event, false);
}

TFilter5::TFilter5(QWidget* parent) : ui::Form(parent) {
    m_client = toolbarAndClient(this, ToolBar);
    setSizeGripEnabled(true);
    SpeedButton2 = addSpeedButton(ToolBar, "SpeedButton2");
    SpeedButton1 = addSpeedButton(ToolBar, "SpeedButton1");
    ToolBar->layout()->addWidget(SpeedButton2);
    ToolBar->layout()->addWidget(SpeedButton1);
    static_cast<QHBoxLayout*>(ToolBar->layout())->addStretch();
    connect(SpeedButton2, &QToolButton::clicked, this,
            ui::guarded([this] { SpeedButton2Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this,
            ui::guarded([this] { SpeedButton1Click(); }));
    // Last: the first window may switch the language, and this window gets the
    // change at once, so its controls must exist by then.
    installApplicationBridge();
    retranslateUi();
}

void TFilter5::retranslateUi() {
    setWindowTitle(tr("Filter5"));
    SpeedButton2->setText(tr("&OK"));
    SpeedButton1->setText(tr("&Cancela"));
}

void TFilter5::leaveFocusedControl() {
    if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == this) {
        focused->clearFocus();
    }
}

void TFilter5::SpeedButton2Click() {
    leaveFocusedControl();
    done(QDialog::Accepted);
}

void TFilter5::SpeedButton1Click() {
    leaveFocusedControl();
    done(QDialog::Rejected);
}

bool TFilter5::previewKeyPress(QKeyEvent* event) {
    if (!QApplication::focusWidget()) {
        return false;
    }
    return handleEnterKey(event, true);
}

}  // namespace nuvra::framework
