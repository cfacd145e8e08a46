// Errors of the engine, worded with the server's error codes so that the
// server's message translation and the module's handlers can tell them apart.
#pragma once

#include <stdexcept>
#include <string>

namespace nuvra::engine {

class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

// The connection could not be opened: wrong credentials, foreign file, ...
class ConnectError : public EngineError {
public:
    using EngineError::EngineError;
};

// Words an engine failure (SQLite result code and text) as the server would.
std::string serverMessage(int extendedCode, const std::string& engineText, bool deleting);

}  // namespace nuvra::engine
