// Failures of the server engine worded with the server's error codes, as the
// embedded engine words its own, so that the module's error translation and
// its handlers read both alike.
#pragma once

#include <libpq-fe.h>

#include <string>

#include "engine_error.h"

namespace nuvra::engine {

// A failure the server reported, with PostgreSQL's SQLSTATE beside the
// server's wording.
class ServerError : public EngineError {
public:
    ServerError(const std::string& message, std::string sqlState)
        : EngineError(message), m_sqlState(std::move(sqlState)) {}
    const std::string& sqlState() const { return m_sqlState; }

private:
    std::string m_sqlState;
};

// The text of a failed result: a message raised by server code that carries
// its own ORA- code passes as it is; PostgreSQL's own failures get the code
// and the wording of the server.
std::string serverErrorMessage(const PGresult* result, const PGconn* connection);

// The message for a connection that could not be opened.
std::string connectErrorMessage(const PGconn* connection);

}  // namespace nuvra::engine
