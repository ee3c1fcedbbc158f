/*
 * Adds the chain upgrades, the card upgrade window and the super managers to the "Game" scene, as
 * children of its root in that order.
 */
#include "engine/Scene.h"
#include "game/cards/CardUpgradeWindow.h"
#include "game/cards/ChainUpgrades.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 400, [](engine::Node& root) {
    root.Add<ChainUpgrades>("ChainUpgrades");
    root.Add<CardUpgradeWindow>("CardUpgradeWindow");
    root.Add<SuperManagerHandler>("SuperManagers");
});

} // namespace
} // namespace game
