// TNumEdit: the single-line edit for numbers of the block-reason prompt and
// the material copy window. While focused it shows the plain number and
// filters keys so that only a well-formed number can be typed; unfocused it
// paints the number formatted (thousands grouped when wanted). The number
// lives in the text and is parsed back on demand; an optional range keeps
// the focus in the control while the value lies outside it.
#pragma once

#include <QChar>
#include <QLineEdit>
#include <QString>
#include <functional>

namespace nuvra::components {

enum class NumAlignment { Left, Right, Center };

class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    NumAlignment Alignment() const { return m_alignment; }
    void SetAlignment(NumAlignment alignment);

    // 0 to 15: a double carries no more decimals than that.
    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals);

    // Both bounds 0: no range.
    double MaxValue() const { return m_maxValue; }
    void SetMaxValue(double value) { m_maxValue = value; }
    double MinValue() const { return m_minValue; }
    void SetMinValue(double value) { m_minValue = value; }

    bool ShowSeparator() const { return m_showSeparator; }
    void SetShowSeparator(bool show);

    double Value() const;
    void SetValue(double value);

    // The plant's decimal separator (","), whatever the workstation's locale.
    QChar DecimalSeparator() const { return m_decimalSeparator; }

    // What the control paints while it has no focus.
    QString paintedText() const;

    // Raised when the user leaves the control with a value out of range; the
    // focus stays in the control.
    std::function<void(TNumEdit&)> OnOutOfRange;
    // Runs before the key filter with the typed character; setting it to a
    // null character drops the key, another character replaces it.
    std::function<void(TNumEdit&, QChar& key)> OnKeyPress;
    // Runs first for every key pressed; setting the key to 0 swallows it.
    std::function<void(TNumEdit&, int& key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    // Runs when the focus really leaves the control (the value is in range).
    std::function<void(TNumEdit&)> OnExit;

signals:
    // A refused key or a refused exit without handler: the default beep.
    void beeped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString formatted(double value, bool grouping) const;
    void rewriteFromValue();
    void filterKey(QChar key);
    void toggleSign();
    void typeKey(QChar key);
    bool fitsWidth(const QString& candidate) const;
    bool inRange() const;
    void beep();

    NumAlignment m_alignment = NumAlignment::Right;
    int m_decimals = 2;
    double m_maxValue = 0;
    double m_minValue = 0;
    bool m_showSeparator = true;
    QChar m_decimalSeparator;
    QChar m_groupSeparator;
    // Set when a mouse click gave the focus: that click selects all text.
    bool m_selectOnClick = false;
};

}  // namespace nuvra::components
