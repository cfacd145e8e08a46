// Field values and their text.
#include "field.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data_error.h"
#include "engine/date_time.h"
#include "query.h"
#include "text/c_number.h"
#include "text/number_mask.h"
#include "text/strings.h"

namespace nuvra::data {

std::string valueText(const engine::Value& value) {
    switch (value.type()) {
        case engine::ValueType::Null:
            return {};
        case engine::ValueType::Integer:
        case engine::ValueType::Text:
            return value.asText();
        case engine::ValueType::Real: {
            std::string s = text::cNumberText(value.asDouble());
            for (char& c : s) {
                if (c == '.') {
                    c = ',';  // the plants' decimal separator
                }
            }
            return s;
        }
        case engine::ValueType::Date: {
            const double serial = value.asDouble();
            const engine::CivilDateTime c = engine::fromSerial(serial);
            char buf[32];
            if (c.hour == 0 && c.minute == 0 && c.second == 0) {
                std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", c.day, c.month, c.year);
            } else {
                std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.day, c.month,
                              c.year, c.hour, c.minute, c.second);
            }
            return buf;
        }
    }
    return {};
}

Field::Field(Query& owner, std::size_t index, std::string name, FieldType type)
    : m_owner(owner), m_index(index), m_name(std::move(name)), m_type(type) {}

engine::Value Field::Value() const {
    engine::Value v = m_owner.fieldValue(m_index);
    if (m_type == FieldType::DateTime && v.isNumber()) {
        return engine::DateValue{v.asDouble()};
    }
    return v;
}

engine::Value Field::OldValue() const {
    engine::Value v = m_owner.fieldOldValue(m_index);
    if (m_type == FieldType::DateTime && v.isNumber()) {
        return engine::DateValue{v.asDouble()};
    }
    return v;
}

std::string Field::AsString() const {
    return valueText(Value());
}

double Field::AsFloat() const {
    const engine::Value v = Value();
    if (v.type() == engine::ValueType::Text) {
        const std::optional<double> d = text::readTypedNumber(v.asText());
        if (!d) {
            throw DataError("'" + v.asText() + "' não é um número válido (campo " + m_name + ")");
        }
        return *d;
    }
    return v.asDouble();
}

std::int64_t Field::AsInteger() const {
    return static_cast<std::int64_t>(std::llround(AsFloat()));
}

double Field::AsDateTime() const {
    return Value().asDouble();
}

void Field::SetValue(const engine::Value& value) {
    if (value.type() == engine::ValueType::Text && value.asText().empty()) {
        m_owner.setFieldValue(m_index, engine::Value());
        return;
    }
    m_owner.setFieldValue(m_index, value);
}

void Field::SetAsString(const std::string& text) {
    if (text.empty()) {
        Clear();
        return;
    }
    switch (m_type) {
        case FieldType::Integer:
        case FieldType::Float: {
            const std::optional<double> lido = text::readTypedNumber(text);
            if (!lido) {
                throw DataError("'" + text + "' não é um número válido (campo " + m_name + ")");
            }
            const double d = *lido;
            SetValue(d == std::floor(d) && std::fabs(d) < 9e15
                         ? engine::Value(static_cast<std::int64_t>(d))
                         : engine::Value(d));
            return;
        }
        default:
            SetValue(text);
    }
}

bool Field::Modified() const {
    return m_owner.fieldModified(m_index);
}

std::string Field::DisplayText() const {
    if (!DisplayFormat.empty() && !IsNull() &&
        (DataType() == FieldType::Float || DataType() == FieldType::Integer)) {
        return text::formatNumber(DisplayFormat, AsFloat());
    }
    return AsString();
}

bool isBlank(const Field& field) {
    return field.IsNull() || text::isBlank(field.AsString());
}

}  // namespace nuvra::data
