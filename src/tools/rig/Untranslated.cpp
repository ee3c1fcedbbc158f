#include "tools/rig/Untranslated.h"

#include "engine/Paths.h"
#include "platform/Localization.h"

#include <array>
#include <set>

namespace drive {
namespace {

/// Names and loan words that stay as they are in every language; the language window names
/// each language in its own words.
constexpr std::array stayingWords{"verdona", "magnor", "puff", "boost", "kief", "hash", "shatter",
                                  "wax",     "orvel",  "rozo", "raro",  "zedu", "max",  "english"};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) >= 0x80;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// The words of a text in lower case, without its tags and placeholders. Letters beyond ASCII
/// belong to the word, so "Zurück" stays one word. Letters run together with digits make a code,
/// such as a player's identifier, and no word.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool code = false;
    char closing = 0;
    const auto end = [&] {
        if (word.size() >= 3 && !code) {
            words.push_back(word);
        }
        word.clear();
        code = false;
    };
    bool address = false;
    for (const char c : text) {
        // An e-mail address is no word of any language.
        if (c == '@') {
            address = true;
            word.clear();
        } else if (c == ' ' || c == '\n') {
            address = false;
        }
        if (address) {
            continue;
        }
        if (closing) {
            closing = c == closing ? 0 : closing;
        } else if (c == '<' || c == '{') {
            end();
            closing = c == '<' ? '>' : '}';
        } else if (IsLetter(c)) {
            word += Lower(c);
        } else if (c >= '0' && c <= '9') {
            code = true;
        } else {
            end();
        }
    }
    end();
    return words;
}

bool IsAscii(const std::string& word) {
    return std::ranges::all_of(word, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// For each language, the English words that none of its terms uses.
const std::set<std::string>& EnglishOnly(size_t language) {
    static const auto sets = [] {
        const platform::TermTable terms = platform::LoadTerms(engine::ContentDirectory() / "terms");
        std::array<std::set<std::string>, platform::languages.size()> used;
        for (const auto& [key, texts] : terms) {
            for (size_t i = 0; i < texts.size(); ++i) {
                const auto add = [&](const std::string& text) {
                    for (std::string& word : Words(text)) {
                        used[i].insert(std::move(word));
                    }
                };
                add(texts[i].text);
                for (const auto& [category, form] : texts[i].forms) {
                    add(form);
                }
            }
        }
        std::array<std::set<std::string>, platform::languages.size()> only;
        for (size_t i = 1; i < only.size(); ++i) {
            for (const std::string& word : used[0]) {
                if (IsAscii(word) && !used[i].contains(word) &&
                    std::ranges::find(stayingWords, word) == stayingWords.end()) {
                    only[i].insert(word);
                }
            }
        }
        return only;
    }();
    return sets.at(language);
}

} // namespace

std::vector<std::string> UntranslatedWords(std::string_view shown) {
    const std::string_view language = platform::CurrentLanguage();
    const size_t index =
        std::ranges::find(platform::languages, language, &platform::Language::name) -
        platform::languages.begin();
    std::vector<std::string> found;
    if (index == 0 || index >= platform::languages.size()) {
        return found;
    }
    for (std::string& word : Words(shown)) {
        if (EnglishOnly(index).contains(word)) {
            found.push_back(std::move(word));
        }
    }
    return found;
}

} // namespace drive
