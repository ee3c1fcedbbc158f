/*
 * Lowers and compares text byte by byte, changing only A to Z. Other bytes pass unchanged, so
 * accented letters in UTF-8 must match exactly.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

/// Letter case of ids and names, whatever the process's locale.
namespace game {

constexpr char LowerCase(char letter) {
    // For 'G': 71 - 65 + 97 is 103, which is 'g'.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

inline std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        letter = LowerCase(letter);
    }
    return lower;
}

inline bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right,
                              [](char a, char b) { return LowerCase(a) == LowerCase(b); });
}

} // namespace game
