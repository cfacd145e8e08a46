// The window tests' message recorder and typing helpers.
#include "support/window_test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <algorithm>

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
