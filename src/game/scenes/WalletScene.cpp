/*
 * Adds the inventory at position 110, before the shell's currency displays at 200.
 */
#include "engine/Scene.h"
#include "game/core/Inventory.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 110,
                             [](engine::Node& root) { root.Add<Inventory>("Inventory"); });

} // namespace
} // namespace game
