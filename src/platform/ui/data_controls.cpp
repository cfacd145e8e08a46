// The bound controls. Text controls write on leaving (what a half-typed
// number would fail on otherwise); choice controls write on each choice.
#include "data_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

#include "data/silent_abort.h"
#include "dialog_service.h"
#include "event_guard.h"
#include "text/number_mask.h"

namespace nuvra::ui {

void refocus(QWidget* control) {
    if (control != nullptr && control->isVisible() && control->isEnabled() &&
        control->focusPolicy() != Qt::NoFocus) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

void setFieldEnabled(QWidget* field, bool enabled) {
    field->setEnabled(enabled);
    QPalette p = field->palette();
    p.setColor(QPalette::Base, enabled ? QColor(Qt::white) : QColor(Qt::lightGray));
    // Locked is not hidden: the style's disabled grey text would vanish on the grey field.
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    field->setPalette(p);
}

namespace {

bool isNumberField(const data::Field* field) {
    return field != nullptr && (field->DataType() == data::FieldType::Integer ||
                                field->DataType() == data::FieldType::Float);
}

// The same reading the field makes of a typed number.
bool readsAsNumber(const std::string& text) {
    return text::readTypedNumber(text).has_value();
}

}  // namespace

void DataControl::controlExit(Qt::FocusReason reason) {
    // Switching to another window or opening a menu is not leaving the control.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        return;
    }
    QWidget* self = widget();
    bool ok = EventGuard::run([this] { updateRecord(); });
    if (ok && OnExit) {
        const ExitHandler handler = OnExit;
        ok = EventGuard::run([&] { handler(self); });
    }
    if (!ok) {
        // Qt is in the middle of moving the focus: take it back once that is done.
        QPointer<QWidget> control(self);
        QTimer::singleShot(0, self, [control] { refocus(control.data()); });
    }
}

// --- DBEdit

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), m_link([this] { refresh(); }) {
    connect(this, &QLineEdit::textEdited, this, [this] { m_pending = true; });
}

void DBEdit::setDataField(data::Query* query, const std::string& fieldName) {
    m_link.setDataField(query, fieldName);
}

void DBEdit::followFieldType() {
    // No more than the column holds: the server would refuse the whole save for a longer text.
    const data::Field* field = m_link.field();
    const int size = field && field->DataType() == data::FieldType::String ? field->Size() : 0;
    setMaxLength(size > 0 ? size : 32767);
    const bool number = isNumberField(m_link.field());
    if (number && validator() == nullptr) {
        if (!m_numberValidator) {
            m_numberValidator = new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("^[+-]?[0-9.,]*$")), this);
        }
        setValidator(m_numberValidator);
    } else if (!number && m_numberValidator && validator() == m_numberValidator) {
        setValidator(nullptr);
    }
}

QString DBEdit::caption() const {
    const QList<QLabel*> labels = window()->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->buddy() == this) {
            QString text = label->text();
            text.remove(QLatin1Char('&'));
            text = text.trimmed();
            while (text.endsWith(QLatin1Char(':'))) {
                text.chop(1);
            }
            return text.trimmed();
        }
    }
    return accessibleName();
}

void DBEdit::refresh() {
    followFieldType();
    m_pending = false;
    // Formatted while the user is elsewhere, plain while typing into it.
    if (hasFocus()) {
        setText(QString::fromStdString(m_link.text()));
        return;
    }
    setText(QString::fromStdString(m_link.displayText()));
    // A value wider than its box is read from its first word, as a form shows it.
    setCursorPosition(0);
}

bool DBEdit::pendingValid() const {
    const std::string typed = text().trimmed().toStdString();
    return !m_pending || !isNumberField(m_link.field()) || typed.empty() || readsAsNumber(typed);
}

void DBEdit::updateRecord() {
    if (!m_pending) {
        return;
    }
    if (!pendingValid()) {
        const QString name = caption();
        DialogService::warning(
            name.isEmpty()
                ? tr("\"%1\" não é um número válido.").arg(text().trimmed())
                : tr("\"%1\" não é um número válido para \"%2\".").arg(text().trimmed(), name));
        throw SilentAbort();
    }
    m_link.writeText(text().toStdString());
    m_pending = false;
}

void DBEdit::discardPending() {
    m_pending = false;
    refresh();
}

void DBEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!m_pending) {
        refresh();
    }
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    controlExit(event->reason());
    if (!m_pending && !hasFocus()) {
        refresh();
    }
}

// --- DBMemo

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), m_link([this] { refresh(); }) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_refreshing) {
            m_pending = true;
        }
    });
}

void DBMemo::setDataField(data::Query* query, const std::string& fieldName) {
    m_link.setDataField(query, fieldName);
}

void DBMemo::refresh() {
    m_refreshing = true;
    setPlainText(QString::fromStdString(m_link.text()));
    m_refreshing = false;
    m_pending = false;
}

void DBMemo::updateRecord() {
    if (!m_pending) {
        return;
    }
    m_link.writeText(toPlainText().toStdString());
    m_pending = false;
}

void DBMemo::discardPending() {
    refresh();
}

void DBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    controlExit(event->reason());
}

// --- DBCheckBox

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent), m_link([this] { refresh(); }) {
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        EventGuard::run([&] { m_link.writeText(checked ? ValueChecked : ValueUnchecked); });
        refresh();
    });
}

void DBCheckBox::setDataField(data::Query* query, const std::string& fieldName) {
    m_link.setDataField(query, fieldName);
}

void DBCheckBox::refresh() {
    setChecked(!ValueChecked.empty() && m_link.text() == ValueChecked);
}

void DBCheckBox::focusOutEvent(QFocusEvent* event) {
    QCheckBox::focusOutEvent(event);
    controlExit(event->reason());
}

// --- DBRadioGroup

DBRadioGroup::DBRadioGroup(QWidget* parent)
    : QGroupBox(parent), m_link([this] { refresh(); }), m_buttons(new QButtonGroup(this)) {
    new QVBoxLayout(this);
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) {
        if (id >= 0 && static_cast<std::size_t>(id) < m_values.size()) {
            EventGuard::run([&] { m_link.writeText(m_values[static_cast<std::size_t>(id)]); });
        }
        refresh();
    });
    connect(qApp, &QApplication::focusChanged, this, &DBRadioGroup::focusMoved);
}

DBRadioGroup::~DBRadioGroup() {
    disconnect(qApp, nullptr, this, nullptr);
}

void DBRadioGroup::setDataField(data::Query* query, const std::string& fieldName) {
    m_link.setDataField(query, fieldName);
}

void DBRadioGroup::setItems(const QStringList& captions, const std::vector<std::string>& values) {
    for (QAbstractButton* button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    m_values.clear();
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], this);
        layout()->addWidget(button);
        m_buttons->addButton(button, i);
        const auto index = static_cast<std::size_t>(i);
        m_values.push_back(index < values.size() ? values[index] : captions[i].toStdString());
    }
    refresh();
}

void DBRadioGroup::setCaptions(const QStringList& captions) {
    for (int i = 0; i < captions.size(); ++i) {
        if (QAbstractButton* button = m_buttons->button(i)) {
            button->setText(captions[i]);
        }
    }
}

int DBRadioGroup::itemIndex() const {
    return m_buttons->checkedId();
}

void DBRadioGroup::refresh() {
    const std::string value = m_link.text();
    // An exclusive group cannot show "none chosen" otherwise.
    m_buttons->setExclusive(false);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        m_buttons->button(static_cast<int>(i))->setChecked(m_values[i] == value);
    }
    m_buttons->setExclusive(true);
}

void DBRadioGroup::focusMoved(QWidget* from, QWidget* to) {
    const bool wasInside = from && (from == this || isAncestorOf(from));
    const bool isInside = to && (to == this || isAncestorOf(to));
    // Focus leaving for another window, or nowhere, is not leaving the group.
    if (wasInside && !isInside && to && to->window() == window()) {
        controlExit(Qt::OtherFocusReason);
    }
}

// --- DBComboBox

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), m_link([this] { refresh(); }) {
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < m_values.size()) {
            EventGuard::run([&] { m_link.writeText(m_values[static_cast<std::size_t>(index)]); });
        }
        refresh();
    });
}

void DBComboBox::setDataField(data::Query* query, const std::string& fieldName) {
    m_link.setDataField(query, fieldName);
}

void DBComboBox::setItems(const QStringList& captions, const std::vector<std::string>& values) {
    clear();
    addItems(captions);
    m_values.clear();
    for (int i = 0; i < captions.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        m_values.push_back(index < values.size() ? values[index] : captions[i].toStdString());
    }
    refresh();
}

void DBComboBox::setCaptions(const QStringList& captions) {
    for (int i = 0; i < captions.size() && i < count(); ++i) {
        setItemText(i, captions[i]);
    }
}

void DBComboBox::refresh() {
    const std::string value = m_link.text();
    int found = -1;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (m_values[i] == value) {
            found = static_cast<int>(i);
        }
    }
    setCurrentIndex(found);
}

void DBComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    controlExit(event->reason());
}

}  // namespace nuvra::ui
