/*
 * Makes session tokens and the hashes stored in place of secrets, both through libsodium and both
 * as 64 hexadecimal digits.
 */
#include "server/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server {

namespace {

using Bytes = std::array<unsigned char, 32>;

void StartSodium() {
    // Runs once, even when several threads arrive together. `sodium_init` gives 1 if the library
    // was already started, so only a negative result is a failure.
    static const bool started = sodium_init() >= 0;
    if (!started) {
        throw std::runtime_error("The system's random source is not available");
    }
}

std::string Hex(const Bytes& bytes) {
    // Two digits a byte and the closing null: 65 characters for 32 bytes.
    std::array<char, 2 * sizeof(Bytes) + 1> text;
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

} // namespace

std::string NewSessionToken() {
    StartSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

std::string HashSecret(std::string_view secret) {
    StartSodium();
    Bytes hash;
    // No key is used, so equal secrets give equal hashes and a hash can serve for lookups.
    crypto_generichash(hash.data(), hash.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return Hex(hash);
}

} // namespace server
