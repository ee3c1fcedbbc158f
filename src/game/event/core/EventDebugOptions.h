#pragma once

#include "game/shell/SROptions.h"

#include <span>

namespace game {

/// The debug panel's entries in the event scene: the dragon, the event's resets and its time
/// advances. The main game's entries reach a scene that is gone, so they are not offered here.
std::span<const SROptions::Entry> EventDebugEntries();

} // namespace game
