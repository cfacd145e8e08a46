// Conversion of a query's current record into the JSON object of a document.
#include "dataset_json.h"

#include <cctype>
#include <cstdio>

#include "data/data_error.h"
#include "engine/date_time.h"

namespace nuvra::integration {

namespace {

std::string lower(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// "yyyy-mm-dd hh:nn:ss": the date-and-time form of the documents.
std::string dateTimeText(double serial) {
    const engine::CivilDateTime c = engine::fromSerial(serial);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second);
    return buffer;
}

// Columns without a declared type (constants, expressions) go by the value
// they hold.
Json byValue(const engine::Value& v) {
    switch (v.type()) {
        case engine::ValueType::Null:
            return nullptr;
        case engine::ValueType::Integer:
            return v.asInteger();
        case engine::ValueType::Real:
            return v.asDouble();
        case engine::ValueType::Text:
            return v.asText();
        case engine::ValueType::Date:
            return dateTimeText(v.asDouble());
    }
    return nullptr;
}

Json fieldToJson(const data::Field& field) {
    const engine::Value v = field.Value();
    switch (field.DataType()) {
        case data::FieldType::String:
            return v.isNull() ? std::string() : v.asText();
        case data::FieldType::Integer:
            return v.isNull() ? std::int64_t{0} : v.asInteger();
        case data::FieldType::Float:
            // The server's numbers are read as double precision: a code of
            // more than 15 digits loses its tail, as it always has.
            return v.isNull() ? 0.0 : v.asDouble();
        case data::FieldType::DateTime:
            return v.isNull() ? Json(nullptr) : Json(dateTimeText(v.asDouble()));
        case data::FieldType::Blob: {
            Json bytes = Json::array();
            if (!v.isNull()) {
                for (unsigned char byte : v.asText()) {
                    bytes.push_back(static_cast<int>(byte));
                }
            }
            return bytes;
        }
        case data::FieldType::Unknown:
            break;
    }
    return byValue(v);
}

}  // namespace

Json currentRecordToJson(data::Query& query) {
    if (!query.Active() || query.IsEmpty()) {
        throw data::DataError("O registro de " + query.Name() + " não está disponível");
    }
    Json record = Json::object();
    for (std::size_t i = 0; i < query.FieldCount(); ++i) {
        const data::Field& field = query.Fields(i);
        record[lower(field.FieldName())] = fieldToJson(field);
    }
    return record;
}

}  // namespace nuvra::integration
