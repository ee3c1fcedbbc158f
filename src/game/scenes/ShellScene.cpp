#include "engine/Scene.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 200,
                             [](engine::Node& root) { root.Add<UIHandler>("UIHandler"); });

} // namespace
} // namespace game
