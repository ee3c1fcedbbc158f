#pragma once

#include <optional>
#include <string>

namespace server {

/// Argon2id, salted, in the library's own text form; only this is stored.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& hash, const std::string& password);
/// Eight digits from the system's random source, for a recovery mail.
std::string NewRecoveryCode();

} // namespace server
