// The server engine's support schema (nuvra_engine): the ORA_ functions the
// front end writes for the server, date arithmetic, DUAL, role passwords.
#pragma once

#include <string>

namespace nuvra::engine {

// The version of the support schema this program installs and works with.
inline constexpr int kServerSupportVersion = 3;

const char* serverSupportSql();

// Installs or updates the support schema (and the Oracle-compatible
// extension) in the database the connection string names; the login needs
// the right to create extensions and schemas there.
void installServerSupport(const std::string& connInfo);

}  // namespace nuvra::engine
