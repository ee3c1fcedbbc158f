#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Argon2id, salted, in the library's own text form; only this is stored.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& hash, const std::string& password);
/// Letters and digits without a blank, grouped by four in the mail.
inline constexpr int recoveryCodeLength = 12;
/// Twelve letters and digits from the system's random source, for a recovery mail:
/// "7KQ2-M9XD-4RTB".
std::string NewRecoveryCode();
/// The code as it is kept: without its dashes and blanks, in capitals, however it was typed.
std::string NormalRecoveryCode(std::string_view typed);

} // namespace server
