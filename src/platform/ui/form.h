// The window every framework form derives from: a dialog that can also be
// shown without modality, with the show handler as a replaceable routine,
// a close question hook, a key preview (the form sees a key before the
// focused control does), retranslation when the language changes, and its
// modal showing through the modal runner.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QKeySequence>
#include <functional>
#include <memory>

namespace nuvra::ui {

class DBGrid;
class MenuItem;
class SpeedButton;

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The window's show handler; a derived form points it at its own
    // FormShow. Runs through the event guard each time the window is shown.
    std::function<void()> OnShow;

    // Shows the window modally through the modal runner; its result.
    int showModal();

    // Moves the focus to the next control in tab order; false when nothing moved.
    bool moveToNextControl();

    // Escape and the dialog's own rejection go through closeEvent (and the close question).
    void reject() override;

    // Runs the close question without closing; true when the window may close.
    bool canClose();

protected:
    // After the show handler, each time the window is shown.
    virtual void FormActivate() {}
    // Set canClose to false to keep the window open.
    virtual void FormClose(bool& canClose);
    // A key before the focused control sees it; true swallows it.
    virtual bool previewKeyPress(QKeyEvent* event);
    // Captions, hints and texts in the current language.
    virtual void retranslateUi() {}

    // The Enter key of the framework windows: outside grids (and, unless
    // enterLeavesMemos, multi-line boxes) move to the next control; in a grid
    // select the next column, back to the first after the last.
    bool handleEnterKey(QKeyEvent* event, bool enterLeavesMemos);

    SpeedButton* addSpeedButton(QWidget* bar, const char* objectName);
    // A popup menu item with its shortcut, that works with the menu closed.
    MenuItem* addMenuItem(QMenu* menu, const char* objectName, const QKeySequence& shortcut);
    // Right-clicking the window opens this menu.
    void setPopupMenu(QMenu* menu);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* m_popupMenu = nullptr;
};

// A window of the module made without a parent: it belongs to the
// application, so one still open when the application goes is deleted with
// it; until then the caller owns it.
template <class Window>
std::unique_ptr<Window> makeApplicationWindow() {
    auto window = std::make_unique<Window>(nullptr);
    Window* raw = window.get();
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, raw, [raw] { delete raw; });
    return window;
}

// Opens such a window: modal, it is gone when it closes (null is returned);
// otherwise it is shown and kept when closed, for the caller.
template <class Window>
Window* openApplicationWindow(bool modal) {
    std::unique_ptr<Window> window = makeApplicationWindow<Window>();
    if (modal) {
        window->showModal();
        return nullptr;
    }
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    return window.release();
}

}  // namespace nuvra::ui
