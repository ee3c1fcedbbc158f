#include "engine/Scene.h"
#include "game/progression/networth/Networth.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 500,
                             [](engine::Node& root) { root.Add<Networth>("Networth"); });

} // namespace
} // namespace game
