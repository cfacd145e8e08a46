// The numeric edit's key filter, its parsing of the text, the range check on
// exit and the formatted painting without focus. Formatting goes through the
// module's picture masks so that the field writes numbers exactly as the
// prints and lists do.
#include "num_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <charconv>
#include <string>

#include "text/number_mask.h"

namespace nuvra::components {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kCopy = 3;    // Ctrl+C
constexpr char16_t kPaste = 22;  // Ctrl+V
constexpr char16_t kCut = 24;    // Ctrl+X

// QLineEdit keeps this many pixels between its contents rectangle and the text.
constexpr int kLineEditHorizontalMargin = 2;

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isClipboardKey(QChar c) {
    return c == QChar(kCopy) || c == QChar(kPaste) || c == QChar(kCut);
}

// The character a key press types, as a character message would carry it:
// printable text, backspace and the Ctrl+letter control characters. Keys
// that type nothing (arrows, Delete, Enter, Escape, Tab) give a null
// character and keep their usual meaning.
QChar typedCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::AltModifier) {
        return {};
    }
    if (event.key() == Qt::Key_Backspace) {
        return QChar(kBackspace);
    }
    if (modifiers & Qt::ControlModifier) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
            return QChar(static_cast<char16_t>(event.key() - Qt::Key_A + 1));
        }
        return {};
    }
    const QString text = event.text();
    if (text.size() == 1 && text[0].isPrint()) {
        return text[0];
    }
    return {};
}

QChar firstOr(const QString& s, QChar fallback) {
    return s.isEmpty() ? fallback : s[0];
}

// Focus moves that are not the user leaving or entering the field: a menu
// opening over it or another window becoming active.
bool isTransientFocusChange(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    // The plant's form, whatever the workstation's locale: the copy screen and
    // the reason prompt must read and show numbers as the lists and prints do.
    const text::NumberFormat plant = text::brazilian();
    m_decimalSeparator = firstOr(QString::fromStdString(plant.decimalSeparator), QLatin1Char(','));
    m_groupSeparator = firstOr(QString::fromStdString(plant.groupSeparator), QLatin1Char('.'));
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rewriteFromValue();
}

void TNumEdit::SetAlignment(NumAlignment alignment) {
    if (alignment == m_alignment) {
        return;
    }
    m_alignment = alignment;
    Qt::Alignment horizontal = Qt::AlignRight;
    if (alignment == NumAlignment::Left) {
        horizontal = Qt::AlignLeft;
    } else if (alignment == NumAlignment::Center) {
        horizontal = Qt::AlignHCenter;
    }
    QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
    if (hasFocus()) {
        selectAll();
    }
    update();
}

void TNumEdit::SetDecimals(int decimals) {
    const double value = Value();
    m_decimals = std::clamp(decimals, 0, 15);
    SetValue(value);
}

void TNumEdit::SetShowSeparator(bool show) {
    if (show != m_showSeparator) {
        m_showSeparator = show;
        update();
    }
}

// Every digit counts and the first separator marks the decimals; anything
// else (group separators, blanks, letters, a second separator) is skipped.
// A leading "-" makes the number negative, but never a negative zero.
double TNumEdit::Value() const {
    std::string collected = "0";
    bool separatorSeen = false;
    const QString current = text();
    for (QChar c : current) {
        if (isAsciiDigit(c)) {
            collected += static_cast<char>(c.unicode());
        } else if (c == m_decimalSeparator && !separatorSeen) {
            collected += '.';
            separatorSeen = true;
        }
    }
    if (collected.back() == '.') {
        collected.pop_back();
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(collected.data(), collected.data() + collected.size(), value);
    if (error != std::errc() || end != collected.data() + collected.size()) {
        return 0;  // more digits than a double holds
    }
    if (value != 0 && current.startsWith(QLatin1Char('-'))) {
        value = -value;
    }
    return value;
}

void TNumEdit::SetValue(double value) {
    setText(formatted(value, false));
    if (hasFocus()) {
        selectAll();
    }
    update();
}

QString TNumEdit::formatted(double value, bool grouping) const {
    std::string mask = grouping ? "#,##0" : "0";
    if (m_decimals > 0) {
        mask += '.' + std::string(static_cast<std::size_t>(m_decimals), '0');
    }
    const text::NumberFormat format{QString(m_decimalSeparator).toStdString(),
                                    QString(m_groupSeparator).toStdString()};
    return QString::fromStdString(text::formatNumber(mask, value, format));
}

QString TNumEdit::paintedText() const {
    return formatted(Value(), m_showSeparator);
}

void TNumEdit::rewriteFromValue() {
    setText(formatted(Value(), false));
}

void TNumEdit::beep() {
    QApplication::beep();
    emit beeped();
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown) {
        int key = event->key();
        OnKeyDown(*this, key, event->modifiers());
        if (key == 0) {
            return;
        }
    }
    QChar key = typedCharacter(*event);
    if (key.isNull() || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (OnKeyPress) {
        OnKeyPress(*this, key);
        if (key.isNull()) {
            return;
        }
    }
    filterKey(key);
}

void TNumEdit::filterKey(QChar key) {
    const QChar separator = m_decimalSeparator;
    if (key == QLatin1Char(',') || key == QLatin1Char('.')) {
        key = separator;
    }
    const bool accepted = isAsciiDigit(key) || key == QLatin1Char('-') || key == separator ||
                          key == QChar(kBackspace) || isClipboardKey(key);
    if (!accepted) {
        beep();
        return;
    }

    QString current = text();
    const int caret = cursorPosition();
    const bool selection = hasSelectedText();
    const bool allSelected = selectedText().size() == current.size();

    // Nothing goes in front of the minus sign.
    if (Value() < 0 && caret == 0 && !selection && key != QLatin1Char('-')) {
        beep();
        return;
    }
    if (key == separator && m_decimals == 0) {
        beep();
        return;
    }
    if (key == QLatin1Char('-') && !allSelected) {
        toggleSign();
        return;
    }
    if (key == separator && !allSelected) {
        const int existing = current.indexOf(separator);
        if (existing >= 0) {
            setCursorPosition(existing + 1);
            return;
        }
        // A typed separator replaces a selection, as any typed character does.
        int at = caret;
        if (selection) {
            at = selectionStart();
            current.remove(at, selectedText().size());
        }
        if (current.size() - at > m_decimals) {
            current.truncate(at + m_decimals);
        }
        current.insert(at, separator);
        setText(current);
        setCursorPosition(at + 1);
        return;
    }
    // The decimals are full: a digit typed among them pushes the last one
    // out; at the end only backspace may act.
    const int existing = current.indexOf(separator);
    if (existing >= 0 && caret > existing && current.size() - existing - 1 >= m_decimals &&
        !selection) {
        if (caret < current.size()) {
            if (isAsciiDigit(key)) {
                current.chop(1);
                setText(current);
                setCursorPosition(caret);
            }
        } else if (key != QChar(kBackspace)) {
            beep();
            return;
        }
    }
    typeKey(key);
}

void TNumEdit::toggleSign() {
    const double value = Value();
    if (value == 0) {
        return;
    }
    QString current = text();
    const int caret = cursorPosition();
    const bool selection = hasSelectedText();
    const int start = selection ? selectionStart() : caret;
    const int length = static_cast<int>(selectedText().size());
    int shift = 0;
    if (value > 0) {
        current.prepend(QLatin1Char('-'));
        shift = 1;
    } else {
        current.remove(0, 1);
        shift = -1;
    }
    setText(current);
    if (selection) {
        const int from = std::max(0, start + shift);
        // Keep the selection's direction: the caret stays on the side it was.
        if (caret == start) {
            setSelection(from + length, -length);
        } else {
            setSelection(from, length);
        }
    } else {
        setCursorPosition(std::max(0, caret + shift));
    }
}

// Hands the filtered character to the line edit. The field does not scroll:
// once the text fills the visible width, typing stops.
void TNumEdit::typeKey(QChar key) {
    if (key == QChar(kBackspace)) {
        backspace();
        return;
    }
    if (key == QChar(kCopy)) {
        copy();
        return;
    }
    if (key == QChar(kPaste)) {
        paste();
        return;
    }
    if (key == QChar(kCut)) {
        cut();
        return;
    }
    QString candidate = text();
    if (hasSelectedText()) {
        candidate.replace(selectionStart(), selectedText().size(), key);
    } else {
        candidate.insert(cursorPosition(), key);
    }
    if (candidate.size() > maxLength() || !fitsWidth(candidate)) {
        beep();
        return;
    }
    insert(QString(key));
}

bool TNumEdit::fitsWidth(const QString& candidate) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    const int available =
        contents.width() - margins.left() - margins.right() - 2 * kLineEditHorizontalMargin;
    if (available <= 0) {
        return true;  // not laid out yet
    }
    // One pixel more for the caret behind the last character.
    return fontMetrics().horizontalAdvance(candidate) + 1 <= available;
}

bool TNumEdit::inRange() const {
    if (m_minValue == 0 && m_maxValue == 0) {
        return true;
    }
    const double value = Value();
    return value >= m_minValue && value <= m_maxValue;
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (isTransientFocusChange(event->reason())) {
        return;
    }
    rewriteFromValue();
    selectAll();
    m_selectOnClick = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_selectOnClick = false;
    // A field that is being hidden with its window is not being left by the user.
    if (isTransientFocusChange(event->reason()) || !isVisible()) {
        return;
    }
    if (!inRange()) {
        if (OnOutOfRange) {
            OnOutOfRange(*this);
        } else {
            beep();
        }
        // Taking the focus back from inside the focus change is safe: the
        // application does not hand the focus on to a widget that lost it
        // again before receiving it.
        setFocus(Qt::OtherFocusReason);
        selectAll();
        return;
    }
    update();
    if (OnExit) {
        OnExit(*this);
    }
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    if (m_selectOnClick) {
        // The click that brought the focus selects everything instead of
        // placing the caret.
        m_selectOnClick = false;
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

// Unfocused, the field draws the formatted number itself: a one-pixel
// frame when it has one, the base colour, and the text aligned as set.
void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QRect area = rect();
    int extra = 0;
    if (hasFrame()) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
        extra = 2;
    }
    painter.fillRect(area, palette().color(QPalette::Base));
    const QMargins margins = textMargins();
    QRect textArea = area.adjusted(margins.left() + extra, margins.top(), -(margins.right() + 1),
                                   -margins.bottom());
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    Qt::Alignment horizontal = Qt::AlignRight;
    if (m_alignment == NumAlignment::Left) {
        horizontal = Qt::AlignLeft;
    } else if (m_alignment == NumAlignment::Center) {
        horizontal = Qt::AlignHCenter;
    }
    painter.drawText(textArea, static_cast<int>(horizontal | Qt::AlignVCenter), paintedText());
}

}  // namespace nuvra::components
