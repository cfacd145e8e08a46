// Salted, slow password hashes for database users and roles. Clear-text
// passwords are never stored.
#pragma once

#include <string>

namespace nuvra::engine {

// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>"
std::string hashPassword(const std::string& password);
bool verifyPassword(const std::string& password, const std::string& stored);

}  // namespace nuvra::engine
