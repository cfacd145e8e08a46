// A field of a data set: the column of the current record, with its value
// in the record being edited, the value stored in the database (old value)
// and how it is shown.
//
// The data layer keeps the data-set vocabulary the module's windows are
// written in (FieldByName, AsString, Post, ApplyUpdates...), so those names
// are PascalCase; everything else follows the project's camelCase.
#pragma once

#include <string>

#include "engine/value.h"
#include "field_type.h"

namespace nuvra::data {

class Query;

class Field {
public:
    Field(Query& owner, std::size_t index, std::string name, FieldType type);

    const std::string& FieldName() const { return m_name; }
    FieldType DataType() const { return m_type; }
    std::size_t Index() const { return m_index; }
    // The most characters the column holds (a text column); 0 when unknown.
    int Size() const { return m_size; }
    void setSize(int size) { m_size = size; }

    engine::Value Value() const;
    engine::Value OldValue() const;
    bool IsNull() const { return Value().isNull(); }

    // Text of the value; numbers with the plants' decimal comma, dates as dd/mm/yyyy
    // (with the time when there is one). Null gives empty text.
    std::string AsString() const;
    double AsFloat() const;          // null is 0
    std::int64_t AsInteger() const;  // null is 0
    double AsDateTime() const;       // a day serial; null is 0

    // Writing requires the data set to be in edit or insert mode.
    void SetValue(const engine::Value& value);
    void SetAsString(const std::string& text);
    void SetAsFloat(double value) { SetValue(value); }
    void SetAsInteger(std::int64_t value) { SetValue(value); }
    void SetAsDateTime(double serial) { SetValue(engine::DateValue{serial}); }
    void Clear() { SetValue(engine::Value()); }

    // Whether the value was changed since the record was read or last posted.
    bool Modified() const;

    std::string DisplayFormat;  // picture mask for numbers, e.g. "#,##0.00"
    std::string DisplayLabel;
    int DisplayWidth = 0;
    bool ReadOnly = false;
    bool Required = false;

    // Text for display: the display format applied when one is set.
    std::string DisplayText() const;

private:
    Query& m_owner;
    std::size_t m_index;
    std::string m_name;
    FieldType m_type;
    int m_size = 0;
};

// The text of a value the way the module shows it (see Field::AsString).
std::string valueText(const engine::Value& value);

// True when the field is null or its text holds blanks only: what the
// register's rules call an empty field.
bool isBlank(const Field& field);

}  // namespace nuvra::data
