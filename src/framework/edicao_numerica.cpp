// Whole numbers in the plants' form ("1.234"), read back with the module's
// number reader.
#include "edicao_numerica.h"

#include <QFocusEvent>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "text/number_mask.h"
#include "ui/event_guard.h"

namespace nuvra::framework {

EdicaoNumerica::EdicaoNumerica(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,15}")), this));
}

double EdicaoNumerica::Value() const {
    return text::parseNumber(text().toStdString()).value_or(0);
}

void EdicaoNumerica::SetValue(double value) {
    setText(QString::fromStdString(text::formatNumber("#,##0", value)));
}

void EdicaoNumerica::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason ||
        !OnExit) {
        return;
    }
    const ui::ExitHandler handler = OnExit;
    if (!ui::EventGuard::run([&] { handler(this); })) {
        QPointer<QWidget> self(this);
        QTimer::singleShot(0, this, [self] { ui::refocus(self.data()); });
    }
}

}  // namespace nuvra::framework
