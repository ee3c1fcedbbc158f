#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

struct Language {
    std::string_view name;
    std::string_view code;
};

inline constexpr std::array<Language, 7> languages{{{"English", "en"},
                                                    {"French", "fr"},
                                                    {"German", "de"},
                                                    {"Spanish", "es"},
                                                    {"Italian", "it"},
                                                    {"Portuguese", "pt"},
                                                    {"Swedish", "sv"}}};

/// Each term's translations, in the order of `languages`.
using TermTable = std::map<std::string, std::array<std::string, languages.size()>, std::less<>>;

/// Merges every file of the folder. Throws JsonError for a term that lacks a language.
TermTable LoadTerms(const std::filesystem::path& folder);

/// The term in the current language. An unknown term is logged as a fault and shown as it is.
const std::string& Translate(std::string_view term);

bool HasLanguage(std::string_view name);
/// By its English name. The device remembers it between runs.
std::string_view CurrentLanguage();
void SetCurrentLanguage(std::string_view name);

} // namespace platform
