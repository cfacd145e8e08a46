// Conversions between the value kinds, as the server would convert them.
#include "value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "date_time.h"
#include "text/c_number.h"

namespace nuvra::engine {

std::int64_t Value::asInteger() const {
    switch (type()) {
        case ValueType::Integer:
            return std::get<std::int64_t>(m_data);
        case ValueType::Real:
            return static_cast<std::int64_t>(std::get<double>(m_data));
        case ValueType::Date:
            return static_cast<std::int64_t>(std::get<DateValue>(m_data).serial);
        case ValueType::Text:
            return static_cast<std::int64_t>(text::cStrtod(std::get<std::string>(m_data).c_str()));
        case ValueType::Null:
            break;
    }
    return 0;
}

double Value::asDouble() const {
    switch (type()) {
        case ValueType::Integer:
            return static_cast<double>(std::get<std::int64_t>(m_data));
        case ValueType::Real:
            return std::get<double>(m_data);
        case ValueType::Date:
            return std::get<DateValue>(m_data).serial;
        case ValueType::Text:
            return text::cStrtod(std::get<std::string>(m_data).c_str());
        case ValueType::Null:
            break;
    }
    return 0;
}

std::string Value::asText() const {
    switch (type()) {
        case ValueType::Integer:
            return std::to_string(std::get<std::int64_t>(m_data));
        case ValueType::Real: {
            return text::cNumberText(std::get<double>(m_data));
        }
        case ValueType::Text:
            return std::get<std::string>(m_data);
        case ValueType::Date: {
            const CivilDateTime c = fromSerial(std::get<DateValue>(m_data).serial);
            char buf[32];
            std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.day, c.month, c.year,
                          c.hour, c.minute, c.second);
            return buf;
        }
        case ValueType::Null:
            break;
    }
    return {};
}

DateValue Value::asDate() const {
    if (type() == ValueType::Date) {
        return std::get<DateValue>(m_data);
    }
    return DateValue{asDouble()};
}

}  // namespace nuvra::engine
