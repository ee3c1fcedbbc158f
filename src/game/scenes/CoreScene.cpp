#include "engine/Scene.h"
#include "game/core/GameHandler.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 100,
                             [](engine::Node& root) { root.Add<GameHandler>("GameHandler"); });

} // namespace
} // namespace game
