// The small OK/Cancel dialogs. TFilter's buttons only close it (a derived
// dialog sets the result); its Enter key moves to the next control, or to
// the next column in a grid, and starts a new line in a multi-line box.
// TFilter5's buttons first take the focus from the focused control (so its
// exit step runs) and then close with OK or Cancel; its Enter key leaves
// multi-line boxes too.
#pragma once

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

    void SpeedButton2Click();
    void SpeedButton1Click();

protected:
    bool previewKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

private:
    void leaveFocusedControl();
    QWidget* m_client;
};

}  // namespace nuvra::framework
