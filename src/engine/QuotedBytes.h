#pragma once

#include <cstdint>

namespace engine::detail {

/// The eight bytes, in memory's order, with the high bit of each byte set from the first that
/// needs an escape in a quoted text or lies outside ASCII: its lowest set bit marks that first
/// byte, as a byte's borrow reaches only the bytes after it. Zero when none does.
inline std::uint64_t CareMask(std::uint64_t bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    const auto anyZero = [](std::uint64_t word) { return (word - ones) & ~word & highs; };
    return (bytes & highs) | ((bytes - ones * 0x20) & ~bytes & highs) |
           anyZero(bytes ^ (ones * '"')) | anyZero(bytes ^ (ones * '\\'));
}

/// Whether any of the eight bytes needs an escape in a quoted text, or lies outside ASCII. Quoted
/// texts are written and read eight plain bytes at a time.
inline bool NeedsCare(std::uint64_t bytes) {
    return CareMask(bytes) != 0;
}

} // namespace engine::detail
