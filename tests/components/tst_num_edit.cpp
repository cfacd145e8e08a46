// The numeric edit field driven with real key presses, focus changes and
// painting, offscreen: what a keystroke sequence leaves in the text and the
// value, which keys are refused with a beep, how the text reads back as a
// number, the formatted display without focus and the range check on exit.
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <memory>

#include "components/num_edit.h"

using nuvra::components::NumAlignment;
using nuvra::components::TNumEdit;

namespace {

// A window with the field and a plain edit to move the focus to.
struct Form {
    explicit Form(const QLocale& locale) {
        QLocale::setDefault(locale);
        auto* layout = new QHBoxLayout(&window);
        edit = new TNumEdit(&window);
        edit->setMinimumWidth(220);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
    }
    ~Form() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    bool activate() {
        if (!QTest::qWaitForWindowActive(&window)) {
            return false;
        }
        other->setFocus(Qt::OtherFocusReason);
        return other->hasFocus();
    }

    QWidget window;
    TNumEdit* edit;
    QLineEdit* other;
};

// Plain characters are typed; [bs], [del], [left], [right], [home], [end]
// press those keys.
void typeKeys(QWidget* widget, const QString& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] != QLatin1Char('[')) {
            QTest::keyClick(widget, keys[i].toLatin1());
            continue;
        }
        const qsizetype close = keys.indexOf(QLatin1Char(']'), i);
        const QString token = keys.mid(i + 1, close - i - 1);
        i = close;
        static const QHash<QString, Qt::Key> named{
            {QStringLiteral("bs"), Qt::Key_Backspace}, {QStringLiteral("del"), Qt::Key_Delete},
            {QStringLiteral("left"), Qt::Key_Left},    {QStringLiteral("right"), Qt::Key_Right},
            {QStringLiteral("home"), Qt::Key_Home},    {QStringLiteral("end"), Qt::Key_End},
        };
        QVERIFY2(named.contains(token), qPrintable(token));
        QTest::keyClick(widget, named.value(token));
    }
}

const QLocale kBrazil(QLocale::Portuguese, QLocale::Brazil);
const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);

// The horizontal extent of the text drawn inside the frame: the columns
// that hold dark pixels.
std::pair<int, int> inkColumns(const QImage& image) {
    int first = image.width();
    int last = -1;
    for (int x = 3; x < image.width() - 3; ++x) {
        for (int y = 3; y < image.height() - 3; ++y) {
            if (QColor(image.pixel(x, y)).lightness() < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
                break;
            }
        }
    }
    return {first, last};
}

}  // namespace

class TstNumEdit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(kBrazil); }

    void typing_data();
    void typing();
    void readingTheText_data();
    void readingTheText();
    void unfocusedDisplay_data();
    void unfocusedDisplay();
    void leaving_data();
    void leaving();
    void alignmentOfThePaintedText_data();
    void alignmentOfThePaintedText();
    void decimalsRewriteTheText();
    void clickOnTheUnfocusedFieldSelectsAll();
    void typingStopsWhenTheFieldIsFull();
    void keyPressHandlerCanReplaceOrDropAKey();
};

void TstNumEdit::typing_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("beeps");

    // Entering the field selects all of it, so the first key replaces it.
    QTest::newRow("a number with decimals") << kBrazil << 2 << 0.0 << "1234,5"
                                            << "1234,5" << 1234.5 << 0;
    QTest::newRow("full stop types the comma") << kBrazil << 2 << 0.0 << "12.5"
                                               << "12,5" << 12.5 << 0;
    // The plant writes numbers in Brazilian form whatever the workstation's locale.
    QTest::newRow("comma stays a comma in English") << kUnitedStates << 2 << 0.0 << "12,5"
                                                    << "12,5" << 12.5 << 0;
    QTest::newRow("full stop types the comma in English") << kUnitedStates << 2 << 0.0 << "12.5"
                                                          << "12,5" << 12.5 << 0;
    QTest::newRow("no decimals: separator beeps") << kBrazil << 0 << 0.0 << "12,3"
                                                  << "123" << 123.0 << 1;
    QTest::newRow("third decimal at the end beeps") << kBrazil << 2 << 0.0 << "1,234"
                                                    << "1,23" << 1.23 << 1;
    QTest::newRow("digit among full decimals pushes the last out")
        << kBrazil << 2 << 0.0 << "1,23[left]9"
        << "1,29" << 1.29 << 0;
    QTest::newRow("backspace after full decimals") << kBrazil << 2 << 0.0 << "1,23[bs]"
                                                   << "1,2" << 1.2 << 0;
    QTest::newRow("backspace among full decimals removes one")
        << kBrazil << 2 << 0.0 << "1,23[left][bs]"
        << "1,3" << 1.3 << 0;
    QTest::newRow("minus on zero changes nothing") << kBrazil << 2 << 0.0 << "[end]-"
                                                   << "0,00" << 0.0 << 0;
    QTest::newRow("minus keeps the caret at its digit") << kBrazil << 2 << 12.5 << "[home][right]-7"
                                                        << "-172,50" << -172.5 << 0;
    QTest::newRow("minus twice restores the sign") << kBrazil << 2 << 12.5 << "[end]--"
                                                   << "12,50" << 12.5 << 0;
    QTest::newRow("nothing in front of the minus") << kBrazil << 2 << -5.0 << "[home]7"
                                                   << "-5,00" << -5.0 << 1;
    QTest::newRow("minus at the front removes the minus") << kBrazil << 2 << -5.0 << "[home]-"
                                                          << "5,00" << 5.0 << 0;
    QTest::newRow("minus over the whole text is typed") << kBrazil << 2 << 5.0 << "-3"
                                                        << "-3" << -3.0 << 0;
    QTest::newRow("second separator jumps behind the first")
        << kBrazil << 2 << 0.0 << "12,5[home],7"
        << "12,75" << 12.75 << 0;
    QTest::newRow("separator cuts what exceeds the decimals")
        << kBrazil << 2 << 0.0 << "12345[home][right],"
        << "1,23" << 1.23 << 0;
    QTest::newRow("letters and blanks beep") << kBrazil << 2 << 0.0 << "1a 2"
                                             << "12" << 12.0 << 2;
    QTest::newRow("separator over the whole text") << kBrazil << 2 << 7.0 << ","
                                                   << "," << 0.0 << 0;
    QTest::newRow("delete is not filtered") << kBrazil << 2 << 0.0 << "1,23[home][del]"
                                            << ",23" << 0.23 << 0;
}

void TstNumEdit::typing() {
    QFETCH(QLocale, locale);
    QFETCH(int, decimals);
    QFETCH(double, start);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, beeps);

    Form form(locale);
    QVERIFY(form.activate());
    form.edit->SetDecimals(decimals);
    form.edit->SetValue(start);
    QSignalSpy beeped(form.edit, &TNumEdit::beeped);
    form.edit->setFocus(Qt::TabFocusReason);
    QVERIFY(form.edit->hasFocus());
    QCOMPARE(form.edit->selectedText(), form.edit->text());

    typeKeys(form.edit, keys);
    QCOMPARE(form.edit->text(), text);
    QCOMPARE(form.edit->Value(), value);
    QCOMPARE(beeped.count(), beeps);
}

void TstNumEdit::readingTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("grouped with decimals") << "1.234,50" << 1234.5;
    QTest::newRow("negative grouped") << "-1.234,5" << -1234.5;
    QTest::newRow("negative zero is zero") << "-0,00" << 0.0;
    QTest::newRow("second separator skipped") << "12,3,4" << 12.34;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("minus alone") << "-" << 0.0;
    QTest::newRow("decimals only") << ",5" << 0.5;
    QTest::newRow("separator at the end") << "7," << 7.0;
    QTest::newRow("blanks skipped") << " 1 2 " << 12.0;
    QTest::newRow("minus not in front") << "5-" << 5.0;
}

void TstNumEdit::readingTheText() {
    QFETCH(QString, text);
    QFETCH(double, value);
    TNumEdit edit;
    edit.setText(text);
    QCOMPARE(edit.Value(), value);
    QVERIFY(!std::signbit(edit.Value()) || value < 0);
}

void TstNumEdit::unfocusedDisplay_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed 1234,5") << kBrazil << 2 << true << "1234,5"
                                  << "1.234,50";
    QTest::newRow("whole number grouped") << kBrazil << 0 << true << "1234567"
                                          << "1.234.567";
    QTest::newRow("without grouping") << kBrazil << 2 << false << "1234,5"
                                      << "1234,50";
    QTest::newRow("negative grouped") << kBrazil << 2 << true << "1234,5[home]-"
                                      << "-1.234,50";
    QTest::newRow("three decimals of zero") << kBrazil << 3 << true << "0"
                                            << "0,000";
    QTest::newRow("separator alone") << kBrazil << 2 << true << ","
                                     << "0,00";
    QTest::newRow("grouped in Brazilian form in English") << kUnitedStates << 0 << true << "10000"
                                                          << "10.000";
}

// What the field shows once the user has left it, while its text keeps
// what was typed.
void TstNumEdit::unfocusedDisplay() {
    QFETCH(QLocale, locale);
    QFETCH(int, decimals);
    QFETCH(bool, grouping);
    QFETCH(QString, keys);
    QFETCH(QString, shown);

    Form form(locale);
    QVERIFY(form.activate());
    form.edit->SetDecimals(decimals);
    form.edit->SetShowSeparator(grouping);
    form.edit->setFocus(Qt::TabFocusReason);
    typeKeys(form.edit, keys);
    const QString typed = form.edit->text();
    QTest::keyClick(form.edit, Qt::Key_Tab);
    QVERIFY(form.other->hasFocus());
    QCOMPARE(form.edit->paintedText(), shown);
    QCOMPARE(form.edit->text(), typed);

    // Coming back shows the plain number, all selected.
    form.edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.edit->text(), form.edit->paintedText().remove(QLatin1Char('.')));
    QCOMPARE(form.edit->selectedText(), form.edit->text());
}

void TstNumEdit::leaving_data() {
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<bool>("handler");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("outOfRange");
    QTest::addColumn<int>("beeps");

    QTest::newRow("inside the range") << 1.0 << 10.0 << true << "5" << true << 0 << 0;
    QTest::newRow("on the upper bound") << 1.0 << 10.0 << true << "10" << true << 0 << 0;
    QTest::newRow("below the range") << 1.0 << 10.0 << true << "0" << false << 1 << 0;
    QTest::newRow("above the range without handler beeps")
        << 1.0 << 10.0 << false << "11" << false << 0 << 1;
    QTest::newRow("negative below a negative range")
        << -5.0 << -1.0 << true << "6-" << false << 1 << 0;
    QTest::newRow("both bounds zero: no range")
        << 0.0 << 0.0 << true << "987654321" << true << 0 << 0;
}

void TstNumEdit::leaving() {
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(bool, handler);
    QFETCH(QString, keys);
    QFETCH(bool, left);
    QFETCH(int, outOfRange);
    QFETCH(int, beeps);

    Form form(kBrazil);
    QVERIFY(form.activate());
    form.edit->SetDecimals(0);
    form.edit->SetMinValue(minValue);
    form.edit->SetMaxValue(maxValue);
    int outOfRangeCalls = 0;
    int exits = 0;
    if (handler) {
        form.edit->OnOutOfRange = [&](TNumEdit& sender) {
            QCOMPARE(&sender, form.edit);
            ++outOfRangeCalls;
        };
    }
    form.edit->OnExit = [&](TNumEdit&) { ++exits; };
    form.edit->setFocus(Qt::TabFocusReason);
    typeKeys(form.edit, keys);
    QSignalSpy beeped(form.edit, &TNumEdit::beeped);

    QTest::keyClick(form.edit, Qt::Key_Tab);
    QCOMPARE(form.edit->hasFocus(), !left);
    QCOMPARE(form.other->hasFocus(), left);
    QCOMPARE(outOfRangeCalls, outOfRange);
    QCOMPARE(beeped.count(), beeps);
    QCOMPARE(exits, left ? 1 : 0);
    if (!left) {
        QCOMPARE(form.edit->selectedText(), form.edit->text());
        // Clicking elsewhere is refused the same way.
        QTest::mouseClick(form.other, Qt::LeftButton);
        QVERIFY(form.edit->hasFocus());
    }
}

void TstNumEdit::alignmentOfThePaintedText_data() {
    QTest::addColumn<NumAlignment>("alignment");
    QTest::newRow("right") << NumAlignment::Right;
    QTest::newRow("left") << NumAlignment::Left;
    QTest::newRow("center") << NumAlignment::Center;
}

void TstNumEdit::alignmentOfThePaintedText() {
    QFETCH(NumAlignment, alignment);
    Form form(kBrazil);
    QVERIFY(form.activate());
    form.edit->setFixedWidth(240);
    form.edit->SetDecimals(0);
    form.edit->SetAlignment(alignment);
    form.edit->SetValue(8);
    QCOMPARE(form.edit->Alignment(), alignment);

    const QImage image = form.edit->grab().toImage();
    const auto [first, last] = inkColumns(image);
    QVERIFY2(last >= first, "nothing painted");
    const int middle = image.width() / 2;
    switch (alignment) {
        case NumAlignment::Right:
            QVERIFY(first > middle);
            QVERIFY(image.width() - last < 12);
            break;
        case NumAlignment::Left:
            QVERIFY(last < middle);
            QVERIFY(first < 12);
            break;
        case NumAlignment::Center:
            QVERIFY(std::abs((first + last) / 2 - middle) < 8);
            break;
    }
}

void TstNumEdit::decimalsRewriteTheText() {
    Form form(kBrazil);
    QVERIFY(form.activate());
    form.edit->SetValue(1.5);
    QCOMPARE(form.edit->text(), QStringLiteral("1,50"));
    form.edit->SetDecimals(0);
    QCOMPARE(form.edit->text(), QStringLiteral("2"));  // halves round away from zero
    form.edit->SetDecimals(3);
    QCOMPARE(form.edit->text(), QStringLiteral("2,000"));

    // Written while focused, the value is selected for replacing.
    form.edit->setFocus(Qt::TabFocusReason);
    typeKeys(form.edit, QStringLiteral("[end]"));
    form.edit->SetValue(-3.25);
    QCOMPARE(form.edit->text(), QStringLiteral("-3,250"));
    QCOMPARE(form.edit->selectedText(), form.edit->text());
}

void TstNumEdit::clickOnTheUnfocusedFieldSelectsAll() {
    Form form(kBrazil);
    QVERIFY(form.activate());
    form.edit->SetValue(42);
    QTest::mouseClick(form.edit, Qt::LeftButton, {}, QPoint(10, form.edit->height() / 2));
    QVERIFY(form.edit->hasFocus());
    QCOMPARE(form.edit->selectedText(), QStringLiteral("42,00"));
    // A click while focused places the caret as usual: left of the
    // right-aligned text, in front of it.
    QTest::mouseClick(form.edit, Qt::LeftButton, {}, QPoint(10, form.edit->height() / 2));
    QVERIFY(!form.edit->hasSelectedText());
    QCOMPARE(form.edit->cursorPosition(), 0);
}

void TstNumEdit::typingStopsWhenTheFieldIsFull() {
    Form form(kBrazil);
    QVERIFY(form.activate());
    form.edit->setMinimumWidth(0);
    form.edit->setFixedWidth(70);
    form.edit->SetDecimals(0);
    form.edit->setFocus(Qt::TabFocusReason);
    QSignalSpy beeped(form.edit, &TNumEdit::beeped);
    typeKeys(form.edit, QStringLiteral("12345678901234567890"));
    const QString kept = form.edit->text();
    QVERIFY(kept.size() < 20);
    QVERIFY(QStringLiteral("12345678901234567890").startsWith(kept));
    QCOMPARE(beeped.count(), 20 - kept.size());
    QVERIFY(form.edit->fontMetrics().horizontalAdvance(kept) < form.edit->width());
}

void TstNumEdit::keyPressHandlerCanReplaceOrDropAKey() {
    Form form(kBrazil);
    QVERIFY(form.activate());
    form.edit->OnKeyPress = [](TNumEdit&, QChar& key) {
        if (key == QLatin1Char('x')) {
            key = QLatin1Char('0');
        } else if (key == QLatin1Char('9')) {
            key = QChar();
        }
    };
    QSignalSpy beeped(form.edit, &TNumEdit::beeped);
    form.edit->setFocus(Qt::TabFocusReason);
    typeKeys(form.edit, QStringLiteral("1x9"));
    QCOMPARE(form.edit->text(), QStringLiteral("10"));
    QCOMPARE(beeped.count(), 0);
}

QTEST_MAIN(TstNumEdit)
#include "tst_num_edit.moc"
