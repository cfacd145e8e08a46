// The data-aware controls of the framework windows: an edit line, a memo, a
// check box, a radio group and a combo bound to one field of a query. Each
// shows the field of the current record and writes back what the user
// entered; each has an exit handler (OnExit) that runs when the focus
// leaves it for another control of the window, after the control wrote its
// value. A failing exit handler keeps the focus on the control.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "field_link.h"

class QButtonGroup;

namespace nuvra::ui {

using ExitHandler = std::function<void(QWidget* sender)>;

// Gives the control the focus again when it can take it (after a failed exit step).
void refocus(QWidget* control);

// Enables or disables an entry field with the plants' colours (white when open, grey when
// locked); a locked field's text stays as legible as an open one's.
void setFieldEnabled(QWidget* field, bool enabled);

// What every bound control has: its link, its exit handler, and the step
// that writes a pending entry into the field.
class DataControl {
public:
    virtual ~DataControl() = default;

    ExitHandler OnExit;

    virtual QWidget* widget() = 0;
    virtual FieldLink& dataLink() = 0;
    // Writes what the user entered and has not been written yet.
    virtual void updateRecord() {}
    // Drops what the user entered and shows the field's value again.
    virtual void discardPending() {}
    // Whether what the user entered can be written (a number field holds no letters).
    virtual bool pendingValid() const { return true; }

protected:
    // The control's own exit processing, then its handler; focus comes back on failure.
    void controlExit(Qt::FocusReason reason);
};

// A data-aware edit field: the framework runs its exit handler before saving.
class DataAwareEdit : public DataControl {};

// Bound to a number, it takes only what can make one (digits, a sign, the decimal
// separator) as the user types; what still is no number when written is refused with a
// message that names the field by its caption.
class DBEdit : public QLineEdit, public DataAwareEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    void setDataField(data::Query* query, const std::string& fieldName);
    QWidget* widget() override { return this; }
    FieldLink& dataLink() override { return m_link; }
    void updateRecord() override;
    void discardPending() override;
    bool pendingValid() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    void followFieldType();
    QString caption() const;
    FieldLink m_link;
    bool m_pending = false;
    QValidator* m_numberValidator = nullptr;
};

class DBMemo : public QPlainTextEdit, public DataAwareEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    void setDataField(data::Query* query, const std::string& fieldName);
    QWidget* widget() override { return this; }
    FieldLink& dataLink() override { return m_link; }
    void updateRecord() override;
    void discardPending() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    FieldLink m_link;
    bool m_pending = false;
    bool m_refreshing = false;
};

class DBCheckBox : public QCheckBox, public DataControl {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    void setDataField(data::Query* query, const std::string& fieldName);
    QWidget* widget() override { return this; }
    FieldLink& dataLink() override { return m_link; }

    // The field's values for checked and unchecked.
    std::string ValueChecked = "S";
    std::string ValueUnchecked = "N";

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    FieldLink m_link;
};

// Choices shown as captions, stored as values (the caption itself when no values are given).
class DBRadioGroup : public QGroupBox, public DataControl {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    ~DBRadioGroup() override;
    void setDataField(data::Query* query, const std::string& fieldName);
    void setItems(const QStringList& captions, const std::vector<std::string>& values = {});
    // Captions only, for a language change; the values stay.
    void setCaptions(const QStringList& captions);
    int itemIndex() const;
    QWidget* widget() override { return this; }
    FieldLink& dataLink() override { return m_link; }

private:
    void refresh();
    void focusMoved(QWidget* from, QWidget* to);
    FieldLink m_link;
    QButtonGroup* m_buttons;
    std::vector<std::string> m_values;
};

class DBComboBox : public QComboBox, public DataControl {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    void setDataField(data::Query* query, const std::string& fieldName);
    void setItems(const QStringList& captions, const std::vector<std::string>& values = {});
    void setCaptions(const QStringList& captions);
    QWidget* widget() override { return this; }
    FieldLink& dataLink() override { return m_link; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    FieldLink m_link;
    std::vector<std::string> m_values;
};

}  // namespace nuvra::ui
