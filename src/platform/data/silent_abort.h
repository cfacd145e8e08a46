// The silent abort: ends the current action after a rule has already shown
// its message. Nobody shows it again; handlers let it pass quietly.
#pragma once

#include <stdexcept>

namespace nuvra {

class SilentAbort : public std::runtime_error {
public:
    SilentAbort() : std::runtime_error("Operação abortada") {}
};

}  // namespace nuvra
