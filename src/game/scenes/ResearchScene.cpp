#include "engine/Scene.h"
#include "game/progression/research/ResearchController.h"

namespace game {
namespace {

// Before the production lines, whose first figures already count the totals.
const engine::ScenePart part("Game", 250,
                             [](engine::Node& root) { root.Add<ResearchController>("Research"); });

} // namespace
} // namespace game
