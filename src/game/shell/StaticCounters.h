#pragma once

#include "engine/Numbers.h"
#include "game/core/GlobalVariables.h"

#include <string>

namespace game {

/// Adds to a number that the static store keeps as text; a missing one counts as 0.
inline void AddToStaticCounter(const std::string& key, double amount) {
    std::string& text = GlobalVariables::globalVariables()[key];
    text = engine::ToText(engine::ParseDouble(text).value_or(0) + amount);
}

} // namespace game
