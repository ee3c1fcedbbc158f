#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::size_t largestRequestBytes = 1 << 20;

/// Says why a client's JSON text is too costly to parse, if it is. Copying and printing a document
/// recurse over its depth, and reading an ordered object is quadratic in its members.
std::optional<std::string> ExceededJsonLimit(std::string_view text);

} // namespace server
