// Parameters of a query or of a routine's result (BuscaRegistro): a name, a
// data type and a value. Names match without regard to case.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/value.h"
#include "field_type.h"

namespace nuvra::data {

class Param {
public:
    explicit Param(std::string name, FieldType type = FieldType::Unknown)
        : m_name(std::move(name)), m_type(type) {}

    const std::string& Name() const { return m_name; }
    FieldType DataType() const { return m_type; }
    void SetDataType(FieldType type) { m_type = type; }

    const engine::Value& Value() const { return m_value; }
    void SetValue(engine::Value value) { m_value = std::move(value); }
    void SetAsString(const std::string& v);
    void SetAsFloat(double v);
    void SetAsInteger(std::int64_t v);
    void SetAsDateTime(double serial);
    void Clear() { m_value = engine::Value(); }
    bool IsNull() const { return m_value.isNull(); }
    std::string AsString() const;

private:
    std::string m_name;
    FieldType m_type;
    engine::Value m_value;
};

class ParamList {
public:
    Param& Add(const std::string& name, FieldType type = FieldType::Unknown);
    Param* FindParam(const std::string& name);
    const Param* FindParam(const std::string& name) const;
    Param& ParamByName(const std::string& name);  // throws when missing
    std::size_t Count() const { return m_params.size(); }
    Param& operator[](std::size_t i) { return *m_params[i]; }
    const Param& operator[](std::size_t i) const { return *m_params[i]; }
    void Clear() { m_params.clear(); }

    // Keeps the values of parameters whose names stay.
    void Rebuild(const std::vector<std::string>& names);

private:
    std::vector<std::unique_ptr<Param>> m_params;
};

}  // namespace nuvra::data
