// The framework window's plumbing: key preview through an application
// event filter (only the first delivery of a key, to the focused widget, is
// previewed; Qt passes an unhandled key on to the parents as well), the
// show and close hooks run through the event guard, and retranslation.
#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "db_grid.h"
#include "event_guard.h"
#include "menu_item.h"
#include "modal_runner.h"
#include "speed_button.h"

namespace nuvra::ui {

Form::Form(QWidget* parent) : QDialog(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    qApp->installEventFilter(this);
}

Form::~Form() {
    qApp->removeEventFilter(this);
}

int Form::showModal() {
    return ModalRunner::run(*this);
}

bool Form::moveToNextControl() {
    QWidget* before = QApplication::focusWidget();
    focusNextPrevChild(true);
    return QApplication::focusWidget() != before;
}

void Form::reject() {
    close();
}

void Form::FormClose(bool& canClose) {
    canClose = true;
}

bool Form::canClose() {
    bool allowed = true;
    if (!EventGuard::run([&] { FormClose(allowed); })) {
        allowed = false;
    }
    return allowed;
}

void Form::closeEvent(QCloseEvent* event) {
    if (canClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool Form::previewKeyPress(QKeyEvent*) {
    return false;
}

bool Form::handleEnterKey(QKeyEvent* event, bool enterLeavesMemos) {
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    QWidget* focused = QApplication::focusWidget();
    for (QWidget* w = focused; w && w != this; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<DBGrid*>(w)) {
            grid->selectNextColumn();
            return true;
        }
    }
    if (!enterLeavesMemos &&
        (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused))) {
        return false;
    }
    moveToNextControl();
    return true;
}

SpeedButton* Form::addSpeedButton(QWidget* bar, const char* objectName) {
    auto* button = new SpeedButton(bar);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

MenuItem* Form::addMenuItem(QMenu* menu, const char* objectName, const QKeySequence& shortcut) {
    auto* item = new MenuItem(menu);
    item->setObjectName(QString::fromLatin1(objectName));
    item->setShortcut(shortcut);
    menu->addAction(item);
    // Added to the window too, so that the shortcut works with the menu closed.
    addAction(item);
    return item;
}

void Form::setPopupMenu(QMenu* menu) {
    m_popupMenu = menu;
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popupMenu->popup(mapToGlobal(at)); });
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    if (OnShow) {
        std::function<void()> handler = OnShow;
        EventGuard::run(handler);
    }
    EventGuard::run([this] { FormActivate(); });
}

void Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    QDialog::changeEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* focused = QApplication::focusWidget();
        const bool firstDelivery = widget == focused || (!focused && widget == this);
        if (firstDelivery && widget->window() == this) {
            bool swallow = false;
            EventGuard::run([&] { swallow = previewKeyPress(static_cast<QKeyEvent*>(event)); });
            if (swallow) {
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace nuvra::ui
