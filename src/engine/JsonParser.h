#pragma once

#include "engine/Json.h"

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// What a parse refuses as it reads: depth, since copying and printing a document recurse over
/// it, and members, since reading an ordered object is quadratic in them.
struct JsonLimits {
    int deepestNesting = 64;
    int mostMembers = std::numeric_limits<int>::max();
};

struct ParsedJson {
    /// None when the text is malformed or exceeds a limit.
    std::optional<Json> value;
    /// Why the text is too costly to parse, if it is.
    std::optional<std::string> excess;
};

/// Reads a JSON text to the values the library's parser gives, several times faster. It says
/// nothing of what is wrong with a malformed text: ask the library for that.
ParsedJson ParseQuickly(std::string_view text, JsonLimits limits = {});

/// Reads the text as `ParseQuickly` does, checking all of it against the same limits, but keeps
/// of each object only the members of the names given, each of those read whole: a reader that
/// wants a few fields of a large document gets them without building the rest.
ParsedJson ParseMembers(std::string_view text, std::span<const std::string_view> names,
                        JsonLimits limits = {});

/// Reads the text as `ParseQuickly` does, checking all of it against the same limits, but leaves
/// the value of every member of the names given as a string of its JSON text, as it stands in
/// `text`: a reader can then tell a part that it has read before by its text alone.
ParsedJson ParseLeavingAsText(std::string_view text, std::span<const std::string_view> names,
                              JsonLimits limits = {});

struct LeadingText {
    std::string text;
    /// How much of the JSON text it took, its quotes included.
    std::size_t length = 0;
};

/// Reads the JSON string that `text` begins with, at its opening quote, to its closing quote,
/// as `ParseQuickly` reads a string; what follows it is not looked at. None when the string is
/// malformed or not closed.
std::optional<LeadingText> ReadLeadingText(std::string_view text);

} // namespace engine
