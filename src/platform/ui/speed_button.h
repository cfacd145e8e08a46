// The toolbar button of the framework windows. It never takes the keyboard
// focus (the focus stays in the field being edited), and it is its own type
// so that a window can tell its toolbar buttons from any other button.
#pragma once

#include <QToolButton>

namespace nuvra::ui {

class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);
};

}  // namespace nuvra::ui
