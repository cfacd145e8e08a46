// Name-keyed parameter values.
#include "params.h"

#include <string>

#include "text/strings.h"

namespace nuvra::engine {

Params::Params(std::initializer_list<std::pair<std::string, Value>> values) {
    for (const auto& [name, value] : values) {
        set(name, value);
    }
}

std::string Params::normalize(const std::string& name) {
    std::string out = text::upperAscii(name);
    std::erase(out, ':');
    return out;
}

void Params::set(const std::string& name, Value value) {
    const std::string key = normalize(name);
    for (auto& [k, v] : m_values) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    m_values.emplace_back(key, std::move(value));
}

const Value* Params::find(const std::string& name) const {
    const std::string key = normalize(name);
    for (const auto& [k, v] : m_values) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

}  // namespace nuvra::engine
