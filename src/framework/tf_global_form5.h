// The plain windows: TF_Global_Form5, a fixed-size window with a toolbar
// panel on top, and TF_Single_Form5, the same with one Sair button (Escape)
// and a sizeable border, whose Enter key moves to the next control (or, in
// a grid, to the next column).
#pragma once

#include "ui/form.h"

class QMenu;

namespace nuvra::ui {
class MenuItem;
class SpeedButton;
}  // namespace nuvra::ui

namespace nuvra::framework {

class TF_Global_Form5 : public ui::Form {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QWidget* ToolBar;
    QWidget* clientArea() const { return m_client; }

protected:
    void retranslateUi() override;

private:
    QWidget* m_client;
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    ui::SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    ui::MenuItem* Sair1;

    void B_SairClick();

protected:
    bool previewKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;
};

}  // namespace nuvra::framework
