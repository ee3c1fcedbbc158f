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
    // Sixty random bits: a code that anyone may try at the page, as often as they like, within its
    // hour cannot be guessed. No letters that read like digits.
    constexpr std::string_view alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::string code;
    for (int i = 0; i < recoveryCodeLength; ++i) {
        if (i > 0 && i % 4 == 0) {
            code += '-';
        }
        code += alphabet[randombytes_uniform(alphabet.size())];
    }
    return code;
}

std::string NormalRecoveryCode(std::string_view typed) {
    std::string code;
    for (const char c : typed) {
        if (c != '-' && c != ' ') {
            code += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
    }
    return code;
}

} // namespace server
