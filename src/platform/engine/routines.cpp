// The routine table.
#include "routines.h"

#include "params.h"

namespace nuvra::engine {

void Routines::add(Routine routine) {
    routine.name = Params::normalize(routine.name);
    std::string key = routine.name;
    m_routines[key] = std::move(routine);
}

const Routine* Routines::find(const std::string& name) const {
    auto it = m_routines.find(Params::normalize(name));
    return it == m_routines.end() ? nullptr : &it->second;
}

}  // namespace nuvra::engine
