/*
 * Adds the ad error popup to the root of the "Game" scene.
 */
#include "engine/Scene.h"
#include "game/shop/AdErrorPopup.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 800,
                             [](engine::Node& root) { root.Add<AdErrorPopup>("AdErrorPopup"); });

} // namespace
} // namespace game
