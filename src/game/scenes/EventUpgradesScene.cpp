#include "engine/Scene.h"
#include "game/cards/CardUpgradeWindow.h"
#include "game/event/upgrades/EventCardBook.h"
#include "game/event/upgrades/EventChainUpgrades.h"

namespace game {
namespace {

/// The event's card chains and its card window, on the event's economy.
const engine::ScenePart upgrades("CandyEvent", 110, [](engine::Node& root) {
    auto& book = root.Add<EventCardBook>("EventCardBook");
    root.Add<EventChainUpgrades>("eBuildingUpgrade", book);
    root.Add<CardUpgradeWindow>("eCardUpgrade", book);
});

} // namespace
} // namespace game
