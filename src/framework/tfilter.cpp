// The two OK/Cancel dialog bases.
#include "tfilter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "application_bridge.h"
#include "ui/data_controls.h"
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

// Whether Tab can take the focus anywhere else in the field's window.
bool hasOtherTabStop(QWidget* field) {
    for (QWidget* w = field->nextInFocusChain(); w && w != field; w = w->nextInFocusChain()) {
        if (w->window() == field->window() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled()) {
            return true;
        }
    }
    return false;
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

bool TFilter5::runExitStep(QWidget* field, const std::function<void()>& step) {
    if (ui::EventGuard::run(step)) {
        return true;
    }
    m_exitRefused = true;
    // Qt may be in the middle of moving the focus: take it back once that is done.
    QPointer<QWidget> control(field);
    QTimer::singleShot(0, field, [control] { ui::refocus(control.data()); });
    return false;
}

bool TFilter5::leaveFocusedControl(bool toNextControl) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != this) {
        return true;
    }
    QPointer<QWidget> field(focused);
    m_exitRefused = false;
    if (toNextControl && hasOtherTabStop(focused)) {
        moveToNextControl();
    } else {
        focused->clearFocus();
    }
    // A refused step said so through runExitStep; a number field out of its
    // range took the focus back itself.
    if (field && (m_exitRefused || field->hasFocus())) {
        m_exitRefused = false;
        ui::refocus(field.data());
        return false;
    }
    return true;
}

void TFilter5::SpeedButton2Click() {
    if (leaveFocusedControl()) {
        done(QDialog::Accepted);
    }
}

void TFilter5::SpeedButton1Click() {
    if (leaveFocusedControl()) {
        done(QDialog::Rejected);
    }
}

bool TFilter5::previewKeyPress(QKeyEvent* event) {
    if (!QApplication::focusWidget()) {
        return false;
    }
    return handleEnterKey(event, true);
}

}  // namespace nuvra::framework
