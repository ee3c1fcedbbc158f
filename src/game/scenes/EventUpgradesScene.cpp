#include "engine/Scene.h"
#include "game/cards/CardUpgradeWindow.h"
#include "game/event/upgrades/EventCardBook.h"
#include "game/event/upgrades/EventChainUpgrades.h"

namespace game {
namespace {

/// The event's card chains and its card window, on the event's economy.
const engine::ScenePart upgrades("CandyEvent", 110, [](engine::Node& root) {
    auto& book = root.Add<EventCardBook>("EventCardBook");
    auto& buttons =
        root.Add<ui::Window>("EventChainButtons", "cards/ChainButtons", ui::Layer::Bars);
    root.Add<EventChainUpgrades>("eBuildingUpgrade", book, buttons);
    root.Add<CardUpgradeWindow>("eCardUpgrade", book);
});

} // namespace
} // namespace game
