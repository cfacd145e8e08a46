// A value as the engine hands it over: null, whole number, real number, text
// or date (a day serial: days since 1899-12-30, fraction = time of day).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace nuvra::engine {

struct DateValue {
    double serial = 0;
    bool operator==(const DateValue&) const = default;
};

enum class ValueType { Null, Integer, Real, Text, Date };

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : m_data(static_cast<std::int64_t>(v)) {}
    Value(std::int64_t v) : m_data(v) {}
    Value(double v) : m_data(v) {}
    Value(const char* v) : m_data(std::string(v)) {}
    Value(std::string v) : m_data(std::move(v)) {}
    Value(DateValue v) : m_data(v) {}

    ValueType type() const { return static_cast<ValueType>(m_data.index()); }
    bool isNull() const { return type() == ValueType::Null; }
    bool isNumber() const { return type() == ValueType::Integer || type() == ValueType::Real; }

    std::int64_t asInteger() const;  // numbers truncated; text parsed; null is 0
    double asDouble() const;         // dates give their serial; null is 0
    std::string asText() const;      // the server's text of a number; dates as dd/mm/yyyy hh:mi:ss
    DateValue asDate() const;        // numbers taken as serials

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string, DateValue> m_data;
};

}  // namespace nuvra::engine
