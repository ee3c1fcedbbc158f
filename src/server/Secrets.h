#pragma once

#include <string>
#include <string_view>

namespace server {

/// 256 bits from the system's random source, as hexadecimal text.
std::string NewSessionToken();

/// What is stored in place of a token or device identifier. Both are long and random, so unlike a
/// password they need neither salt nor a slow hash.
std::string HashSecret(std::string_view secret);

} // namespace server
