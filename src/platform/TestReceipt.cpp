/*
 * Hashes the purchase text byte by byte into 64 bits, written as `test-` and sixteen hex digits.
 */
#include "platform/TestReceipt.h"

#include <fmt/format.h>

namespace platform {

std::string TestSignature(std::string_view purchaseJson) {
    // FNV-1a
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : purchaseJson) {
        hash = (hash ^ byte) * 0x100000001b3;
    }
    return fmt::format("test-{:016x}", hash);
}

} // namespace platform
