#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// The English words of a text shown in the current language: words that the English terms use and
/// no term of the current language does, so that a text left in English, or glued together in
/// English around terms, stands out. Names that stay in every language are allowed. Empty in an
/// English game.
std::vector<std::string> UntranslatedWords(std::string_view shown);

} // namespace drive
