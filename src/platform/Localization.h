#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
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

/// One language's text of a term. A term that counts something holds a form per plural category of
/// its language ("one", "other", ...); `text` is then its "other" form.
struct TermText {
    std::string text;
    std::map<std::string, std::string, std::less<>> forms;
};

/// Each term's translations, in the order of `languages`.
using TermTable = std::map<std::string, std::array<TermText, languages.size()>, std::less<>>;

/// Merges every file of the folder. A term's text is a string, or an object of plural forms that
/// holds at least "other". Throws JsonError for a term that lacks a language.
TermTable LoadTerms(const std::filesystem::path& folder);

/// Whether the term table holds the term.
bool HasTerm(std::string_view term);

/// The term in the current language. An unknown term is logged as a fault and shown as it is.
const std::string& Translate(std::string_view term);

/// The term in a language given by its English name (English when there is no such language), for
/// what shows before the game's services run. Throws what loading the term table throws.
std::string TranslateFor(std::string_view languageName, std::string_view term);

/// What fills the placeholder `{name}` of a term.
struct TermArg {
    std::string_view name;
    std::string text;
};
using TermArgs = std::initializer_list<TermArg>;

/// Fills each placeholder `{name}` of a text with its value, in one pass: a value is never searched
/// for placeholders itself, so another player's name that holds braces is shown as it is. A
/// placeholder without a value stays as it is.
std::string FillPlaceholders(std::string_view text, TermArgs args);

/// The term in the current language with its placeholders filled. A placeholder without a value
/// stays as it is, so that a missing one shows in the tour.
std::string Translate(std::string_view term, TermArgs args);

/// The term's plural form for `count` in the current language, with `{count}` filled by the count
/// grouped the language's way and the other placeholders by `args`. A term without forms is used
/// as it stands.
std::string TranslateCount(std::string_view term, double count, TermArgs args = {});

/// The plural category ("one", "other", ...) of `count` in a language, by its code.
std::string PluralCategory(std::string_view languageCode, double count);

/// A whole number grouped the way of the current language: "28,805", "28.805", "28 805".
/// Saves, server calls and the logic's own texts never use this.
std::string GroupedNumber(double value);
/// The same in a language given by its code.
std::string GroupedNumber(std::string_view languageCode, double value);
/// A place in the current language's ordinal form: "1st", "1." in German, "1er" in French.
std::string OrdinalNumber(std::int64_t place);
/// The same in a language given by its code.
std::string OrdinalNumber(std::string_view languageCode, std::int64_t place);
/// A number text written with a decimal point ("2.88", "12.5%"), with the current language's
/// decimal mark in its place: "2,88" in German. Only for what the screen shows.
std::string LocalDecimals(std::string text);
/// The same in a language given by its code.
std::string LocalDecimals(std::string_view languageCode, std::string text);

/// A price in hundredths of a currency, written the way of the current language: "$9.99" in
/// English, "9,99 $US" in French.
std::string PriceText(std::int64_t cents, std::string_view currencyCode);
/// The same in a language given by its code.
std::string PriceText(std::string_view languageCode, std::int64_t cents,
                      std::string_view currencyCode);

/// The text with its case folded in every script, for telling names apart whatever their case:
/// "Straße" and "STRASSE" fold alike. Invalid UTF-8 folds to itself.
std::string FoldedCase(std::string_view text);

bool HasLanguage(std::string_view name);
/// By its English name. The device remembers it between runs.
std::string_view CurrentLanguage();
/// The current language's code: "en", "de", ...
std::string_view CurrentLanguageCode();
void SetCurrentLanguage(std::string_view name);

} // namespace platform
