// Parameter values and the list that keeps them by name.
#include "param.h"

#include <algorithm>

#include "data_error.h"
#include "engine/params.h"

namespace nuvra::data {

void Param::SetAsString(const std::string& v) {
    m_type = FieldType::String;
    m_value = v.empty() ? engine::Value() : engine::Value(v);
}

void Param::SetAsFloat(double v) {
    m_type = FieldType::Float;
    m_value = v;
}

void Param::SetAsInteger(std::int64_t v) {
    m_type = FieldType::Integer;
    m_value = v;
}

void Param::SetAsDateTime(double serial) {
    m_type = FieldType::DateTime;
    m_value = engine::DateValue{serial};
}

std::string Param::AsString() const {
    return m_value.isNull() ? std::string() : m_value.asText();
}

Param& ParamList::Add(const std::string& name, FieldType type) {
    m_params.push_back(std::make_unique<Param>(name, type));
    return *m_params.back();
}

Param* ParamList::FindParam(const std::string& name) {
    const std::string key = engine::Params::normalize(name);
    for (auto& p : m_params) {
        if (engine::Params::normalize(p->Name()) == key) {
            return p.get();
        }
    }
    return nullptr;
}

const Param* ParamList::FindParam(const std::string& name) const {
    return const_cast<ParamList*>(this)->FindParam(name);
}

Param& ParamList::ParamByName(const std::string& name) {
    Param* p = FindParam(name);
    if (!p) {
        throw DataError("Parâmetro '" + name + "' não encontrado");
    }
    return *p;
}

void ParamList::Rebuild(const std::vector<std::string>& names) {
    std::vector<std::unique_ptr<Param>> next;
    for (const std::string& name : names) {
        auto it = std::find_if(m_params.begin(), m_params.end(), [&](const auto& p) {
            return p && engine::Params::normalize(p->Name()) == engine::Params::normalize(name);
        });
        if (it != m_params.end()) {
            next.push_back(std::move(*it));
        } else {
            next.push_back(std::make_unique<Param>(name));
        }
    }
    m_params = std::move(next);
}

}  // namespace nuvra::data
