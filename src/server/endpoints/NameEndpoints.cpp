/*
 * Changes a player's display name after checking its length, its characters, the word list and
 * whether someone else holds it. Characters and Lowered work on UTF-8 bytes, which shapes what
 * counts as one character and as the same letter.
 */
#include "server/Registry.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {
namespace {

using engine::Json;

constexpr std::size_t shortestName = 3;
constexpr std::size_t longestName = 25;

// Counts the bytes that do not continue a character (10xxxxxx). "é" is C3 A9: C3 counts, A9 does
// not, so the result is 1.
std::size_t Characters(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// Only ASCII letters change; bytes from 0x80 up pass untouched, which keeps longer characters
// whole but leaves "É" and "é" different.
std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
    });
    return text;
}

/// A word of the title data's list anywhere in the name, whatever its case.
bool IsProfane(const Content& content, const std::string& name) {
    const Json words = content.TitleData("ProfanityList").value("Words", Json::array());
    const std::string lowered = Lowered(name);
    // Empty words are skipped because an empty text is found in every name.
    return std::ranges::any_of(words, [&](const Json& word) {
        return word.is_string() && !word.get<std::string>().empty() &&
               lowered.find(Lowered(word.get<std::string>())) != std::string::npos;
    });
}

/// Names are unique whatever their case, and other players see them as they are written.
Json UpdateDisplayName(Call& call) {
    const std::string& name = call.args.Name("displayName");
    const bool hasControl =
        std::ranges::any_of(name, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    // The length test comes first, so front and back are never called on an empty name.
    if (Characters(name) < shortestName || Characters(name) > longestName || hasControl ||
        name.front() == ' ' || name.back() == ' ') {
        throw Refusal("InvalidParams",
                      fmt::format("A display name has {} to {} characters and no line breaks",
                                  shortestName, longestName));
    }
    if (IsProfane(call.content, name)) {
        throw Refusal("ProfaneDisplayName", "That name is not allowed", 400);
    }
    // A name the caller already holds passes.
    if (const auto owner = call.storage.PlayerNamed(name); owner && *owner != call.player.Key()) {
        throw Refusal("NameNotAvailable", "Another player has that name", 409);
    }
    // The row is read, changed in one field and written back, so the other fields keep their
    // values.
    AccountRow account = call.player.Account();
    account.displayName = name;
    call.storage.UpdateAccount(call.player.Key(), account);
    return {{"displayName", name}};
}

const Endpoint endpoints[] = {
    {"UpdateDisplayName", UpdateDisplayName},
};

} // namespace
} // namespace server
