// The small OK/Cancel dialogs. TFilter's buttons only close it (a derived
// dialog sets the result); its Enter key moves to the next control, or to
// the next column in a grid, and starts a new line in a multi-line box.
// TFilter5's buttons first take the focus from the focused control (so its
// exit step runs) and then close with OK or Cancel; an exit step that
// refuses keeps the dialog open with the focus on its field. Its Enter key
// leaves multi-line boxes too.
#pragma once

#include <functional>

#include "ui/form.h"

namespace nuvra::ui {
class SpeedButton;
}

namespace nuvra::framework {

class TFilter : public ui::Form {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);

    QWidget* ToolBar;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    QWidget* clientArea() const { return m_client; }

    virtual void B_OKClick();
    virtual void B_CancelaClick();

protected:
    bool previewKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

private:
    QWidget* m_client;
};

class TFilter5 : public ui::Form {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QWidget* ToolBar;
    ui::SpeedButton* SpeedButton2;  // OK
    ui::SpeedButton* SpeedButton1;  // Cancela
    QWidget* clientArea() const { return m_client; }

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    bool previewKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

    // Takes the focus from the focused control of this dialog (to the next
    // control, or to none), so that its exit step runs. False when the step
    // refused: the focus is back on the field and the caller stops.
    bool leaveFocusedControl(bool toNextControl = false);
    // A field's exit step as the dialog's fields run it: through the event
    // guard, the focus going back to the field when the step fails, and the
    // refusal noted for the OK or Cancela that caused the exit.
    bool runExitStep(QWidget* field, const std::function<void()>& step);

private:
    QWidget* m_client;
    bool m_exitRefused = false;
};

}  // namespace nuvra::framework
