#pragma once

#include "engine/Json.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::size_t largestRequestBytes = 1 << 20;

/// A client's JSON text, parsed once, with the limits checked as it is read. Copying and printing
/// a document recurse over its depth, and reading an ordered object is quadratic in its members.
struct LimitedJson {
    /// Discarded when the text is malformed or exceeds a limit.
    engine::Json value;
    /// Why the text is too costly to parse, if it is.
    std::optional<std::string> excess;
};

LimitedJson ParseWithinLimits(std::string_view text);
/// The same, keeping of each object only the members of those names.
LimitedJson ParseWithinLimits(std::string_view text, std::span<const std::string_view> names);

} // namespace server
