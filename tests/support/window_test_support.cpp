// The window tests' message recorder, typing helpers and the check of cut grid texts.
#include "support/window_test_support.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QtTest>
#include <algorithm>

#include "ui/db_grid.h"

namespace nuvra::test {

MessageRecorder::MessageRecorder(ui::MessageButton confirmation_,
                                 std::map<QString, ui::MessageButton> answers_)
    : confirmation(confirmation_),
      answers(std::move(answers_)),
      m_responder([this](const ui::DialogRequest& r) {
          asked.push_back(r);
          ui::DialogAnswer a;
          if (r.icon == ui::MessageIcon::Confirmation) {
              const auto own = answers.find(r.text);
              a.button = own != answers.end() ? own->second : confirmation;
          }
          return a;
      }) {}

QStringList MessageRecorder::texts() const {
    QStringList t;
    for (const auto& r : asked) {
        t << r.text;
    }
    return t;
}

QStringList MessageRecorder::texts(ui::MessageIcon icon) const {
    QStringList t;
    for (const auto& r : asked) {
        if (r.icon == icon) {
            t << r.text;
        }
    }
    return t;
}

int MessageRecorder::count(const QString& text) const {
    return static_cast<int>(
        std::count_if(asked.begin(), asked.end(), [&](const auto& r) { return r.text == text; }));
}

int MessageRecorder::confirmations() const {
    return static_cast<int>(std::count_if(asked.begin(), asked.end(), [](const auto& r) {
        return r.icon == ui::MessageIcon::Confirmation;
    }));
}

void typeInto(QWidget* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->selectAll();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        memo->selectAll();
    }
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    } else {
        QTest::keyClicks(field, text);
    }
}

void leaveTo(QWidget* next) {
    next->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

void reactivate(QWidget& window) {
    window.activateWindow();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&window);
    QT_WARNING_POP
}

}  // namespace nuvra::test

namespace nuvra::test {

QStringList cutTexts(ui::DBGrid& grid, int rows) {
    QStringList cut;
    QHeaderView* header = grid.horizontalHeader();
    ui::QueryTableModel& model = grid.tableModel();
    // The delegate keeps this margin on either side of a cell's text.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    // The text is laid out at fractional widths, and cut when it needs more than its room.
    const QFontMetricsF metrics(grid.font());
    for (int c = 0; c < model.columnCount(); ++c) {
        if (grid.isColumnHidden(c)) {
            continue;
        }
        const QString title = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (header->sectionSizeHint(c) > header->sectionSize(c)) {
            cut << title + QStringLiteral(" (title)");
        }
        for (int r = 0; r < std::min(rows, model.rowCount()); ++r) {
            const QString text = model.displayText(r, c);
            const int room = grid.visualRect(model.index(r, c)).width() - 2 * margin;
            if (metrics.horizontalAdvance(text) > room) {
                cut << title + QStringLiteral(": ") + text;
                break;
            }
        }
    }
    return cut;
}

}  // namespace nuvra::test
