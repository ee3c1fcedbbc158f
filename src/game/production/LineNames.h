#pragma once

#include <string>
#include <string_view>

namespace game {

/// A production line's name in the player's language; empty for an unknown line.
std::string LocalLineName(std::string_view name);
std::string LocalLineDescription(std::string_view name);

/// The `<sprite=N>` tag of a line or resource; empty when the registry does not know it.
std::string InlineSpriteOf(std::string_view name);

} // namespace game
