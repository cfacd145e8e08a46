// A stand-in for the module's numeric edit field where the framework needs
// one (the block-reason code): a line that takes whole numbers, right
// aligned, shown with the thousands separator, with an exit handler. It
// offers only what the framework uses (Value, SetValue, OnExit), so the
// real field can take its place without touching the windows.
#pragma once

#include <QLineEdit>

#include "ui/data_controls.h"

namespace nuvra::framework {

class EdicaoNumerica : public QLineEdit {
    Q_OBJECT
public:
    explicit EdicaoNumerica(QWidget* parent = nullptr);

    // 0 when empty or unreadable.
    double Value() const;
    void SetValue(double value);
    void Clear() { clear(); }

    ui::ExitHandler OnExit;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace nuvra::framework
