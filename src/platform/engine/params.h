// Bind parameter values by name. Names are matched without regard to case
// and without the colon, as the server matches them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "value.h"

namespace nuvra::engine {

class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<std::string, Value>> values);

    void set(const std::string& name, Value value);
    const Value* find(const std::string& name) const;
    bool empty() const { return m_values.empty(); }
    const std::vector<std::pair<std::string, Value>>& values() const { return m_values; }

    static std::string normalize(const std::string& name);

private:
    std::vector<std::pair<std::string, Value>> m_values;
};

}  // namespace nuvra::engine
