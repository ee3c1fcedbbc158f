/*
 * Builds the main screen at position 0, before the "Game" parts that look it up.
 */
#include "engine/Scene.h"
#include "game/shell/MainScreen.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 0, [](engine::Node& root) { root.Add<MainScreen>("Main"); });

} // namespace
} // namespace game
