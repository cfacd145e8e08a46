// Server routines: the functions, procedures and package members the server
// side provides, written in C++ and called from the dialect by their dotted
// names. A routine sees the calling connection through Session.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "value.h"

namespace nuvra::engine {

// What a routine may do with the connection that called it.
class Session {
public:
    virtual ~Session() = default;
    virtual std::string userName() const = 0;
    // Package variables: state of this connection only.
    virtual Value packageValue(const std::string& key) const = 0;
    virtual void setPackageValue(const std::string& key, Value value) = 0;
    // The engine's own SQL on this connection, positional parameters ?1, ?2...
    virtual std::vector<std::vector<Value>> runNative(const std::string& sql,
                                                      const std::vector<Value>& args) = 0;
};

using RoutineBody = std::function<Value(Session&, const std::vector<Value>&)>;

struct Routine {
    std::string name;  // upper case, e.g. "NUVRA.PKG_NUVRA.GET_EMPRESA"
    int minArgs = 0;
    int maxArgs = 0;
    RoutineBody body;
    bool returnsDate = false;  // the result is a day serial to be read as a date
};

class Routines {
public:
    void add(Routine routine);
    const Routine* find(const std::string& name) const;
    const std::map<std::string, Routine>& all() const { return m_routines; }

private:
    std::map<std::string, Routine> m_routines;
};

}  // namespace nuvra::engine
