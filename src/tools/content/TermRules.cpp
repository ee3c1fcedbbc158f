/*
 * Compares the texts of every term across the languages, with English as the measure. TermProblems
 * does the work on a table it is given and returns finished messages; the rule loads the terms of
 * the content directory and passes the messages on. Small scanners extract placeholders and tags
 * from a text, and a further one tests French punctuation.
 */
#include "tools/content/TermRules.h"

#include "engine/Paths.h"
#include "tools/content/ContentCheck.h"

#include <fmt/ranges.h>

#include <set>

namespace content {
namespace {

/// Each text of a language once; a term with plural forms has a text for each form.
std::vector<std::string_view> TextsOf(const platform::TermText& text) {
    // The views point into the given term, which must outlive them.
    if (text.forms.empty()) {
        return {text.text};
    }
    std::vector<std::string_view> texts;
    for (const auto& [category, form] : text.forms) {
        texts.push_back(form);
    }
    return texts;
}

/// The placeholders "{name}" that the texts hold, each once.
std::set<std::string> Placeholders(const std::vector<std::string_view>& texts) {
    // A set ignores order and repetition, so a translation may move a placeholder or use it twice.
    // Plural forms are pooled: "one" may leave out a number that "other" shows.
    std::set<std::string> names;
    for (const std::string_view text : texts) {
        for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at)) {
            const size_t end = text.find('}', at);
            // An opening brace that is never closed ends the search; names found before it are
            // kept.
            if (end == std::string_view::npos) {
                break;
            }
            names.emplace(text.substr(at + 1, end - at - 1));
            // The search goes on from the closing brace. "{a} of {b}" yields "a" and "b".
            at = end;
        }
    }
    return names;
}

/// The rich-text tags of one text, in order: "<color=red>", "</size>", "<br>".
std::vector<std::string> Tags(std::string_view text) {
    std::vector<std::string> tags;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const size_t end = text.find('>', at);
        if (end == std::string_view::npos) {
            break;
        }
        tags.emplace_back(text.substr(at, end - at + 1));
        at = end;
    }
    // Sorting lets a translation place its tags in another order. Repeated tags are kept, so their
    // number must still agree.
    std::ranges::sort(tags);
    return tags;
}

/// French sets a non-breaking space before "!", "?", ":" and ";", outside tags and placeholders;
/// a clock time ("4:20") and a doubled mark ("?!") need none.
bool SpacesFrenchMarks(std::string_view text) {
    constexpr std::string_view noBreak = "\u00a0";
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '<' || c == '{') {
            // Jumps to the closing character, so a colon inside "{n:0}" is not judged. Without a
            // closing character the rest of the text is skipped.
            at = std::min(text.find(c == '<' ? '>' : '}', at), text.size());
            continue;
        }
        if (c != '!' && c != '?' && c != ':' && c != ';') {
            continue;
        }
        // In "?!" only the first mark needs the space.
        const bool afterMark = at > 0 && (text[at - 1] == '!' || text[at - 1] == '?');
        // The bounds are tested before the neighbours are read. The cast is needed because isdigit
        // is undefined for negative values, which bytes of accented letters can have.
        const bool clock = c == ':' && at > 0 && at + 1 < text.size() &&
                           std::isdigit(static_cast<unsigned char>(text[at - 1])) &&
                           std::isdigit(static_cast<unsigned char>(text[at + 1]));
        // The space takes more than one byte in UTF-8, so its whole length is compared with what
        // stands before the mark.
        const bool spaced =
            at >= noBreak.size() && text.substr(at - noBreak.size(), noBreak.size()) == noBreak;
        // A mark at the start of the text or of a line passes. An ordinary space does not count,
        // so "Oui !" written with one fails.
        if (!afterMark && !clock && !spaced && at > 0 && text[at - 1] != '\n') {
            return false;
        }
    }
    return true;
}

void CheckTerms(Check& check) {
    for (std::string& problem :
         TermProblems(platform::LoadTerms(engine::ContentDirectory() / "terms"))) {
        // The messages are already complete, so they are added directly instead of going through
        // Require.
        check.problems.push_back(std::move(problem));
    }
}

const Rule rules[] = {{"Term texts", CheckTerms}};

} // namespace

std::vector<std::string> TermProblems(const platform::TermTable& terms) {
    std::vector<std::string> problems;
    for (const auto& [key, texts] : terms) {
        // Positions follow platform::languages: 0 is English and 1 is French.
        const platform::TermText& english = texts[0];
        const auto englishNames = Placeholders(TextsOf(english));
        const auto englishTags = Tags(english.text);
        for (size_t i = 1; i < texts.size(); ++i) {
            const std::string_view code = platform::languages[i].code;
            const platform::TermText& text = texts[i];
            // Tests both directions, and the message names first the language that has the forms.
            if (text.forms.empty() != english.forms.empty()) {
                problems.push_back(fmt::format("\"{}\" has plural forms in {} but not in {}", key,
                                               text.forms.empty() ? "en" : code,
                                               text.forms.empty() ? code : "en"));
            }
            // The joined names get their braces back, so "a" and "b" read as {a} {b} in the
            // message.
            if (const auto names = Placeholders(TextsOf(text)); names != englishNames) {
                problems.push_back(
                    fmt::format("\"{}\" has the placeholders {{{}}} in {} and {{{}}} in en", key,
                                fmt::join(names, "} {"), code, fmt::join(englishNames, "} {")));
            }
            if (Tags(text.text) != englishTags) {
                problems.push_back(
                    fmt::format("\"{}\" has other tags in {} than in en", key, code));
            }
        }
        const auto french = TextsOf(texts[1]);
        if (!std::ranges::all_of(french, SpacesFrenchMarks)) {
            problems.push_back(
                fmt::format("\"{}\" needs a non-breaking space before ! ? : ; in fr", key));
        }
        // Starts at 0, unlike the comparison above, because English must have both forms too. A
        // language without plural forms is passed over.
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto& forms = texts[i].forms;
            if (!forms.empty() && !(forms.contains("one") && forms.contains("other"))) {
                problems.push_back(fmt::format("\"{}\" lacks the form \"one\" or \"other\" in {}",
                                               key, platform::languages[i].code));
            }
        }
    }
    return problems;
}

} // namespace content
