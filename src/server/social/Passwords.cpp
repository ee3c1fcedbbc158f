#include "server/social/Passwords.h"

#include "server/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server {

std::string HashPassword(const std::string& password) {
    // Also starts the library.
    NewSessionToken();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(
            hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("There is not enough memory to hash a password");
    }
    return hash.data();
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
    NewSessionToken();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewRecoveryCode() {
    NewSessionToken();
    constexpr std::uint32_t codes = 100'000'000;
    return fmt::format("{:08}", randombytes_uniform(codes));
}

} // namespace server
