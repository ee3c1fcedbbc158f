#include "engine/Scene.h"
#include "game/cards/CardUpgradeWindow.h"
#include "game/event/upgrades/EventCardBook.h"
#include "game/event/upgrades/EventChainUpgrades.h"
#include "game/event/upgrades/EventInfoWindow.h"
#include "game/production/UpgradeEffect.h"

namespace game {
namespace {

/// The event's card chains, its card window and its lines' tier window, on the event's economy.
const engine::ScenePart upgrades("CandyEvent", 110, [](engine::Node& root) {
    auto& book = root.Add<EventCardBook>("EventCardBook");
    auto& buttons =
        root.Add<ui::Window>("EventChainButtons", "cards/ChainButtons", ui::Layer::Bars);
    root.Add<EventChainUpgrades>("eBuildingUpgrade", book, buttons);
    root.Add<CardUpgradeWindow>("eCardUpgrade", book);
    root.Add<EventInfoWindow>("eInfoWindowCanvas");
    // The global upgrades' button lies on the top bar in a window of its own: it leaves and comes
    // back with the bar, or the bar would come back in front of it.
    root.Add<UpgradeEffect>("EventUpgradeEffect", [&root](bool shown) {
        for (const char* path :
             {"EventTopBar/EventTopBar", "EventGlobalUpgrades/GlobalUpgradesBar"}) {
            if (auto* bar = dynamic_cast<ui::Window*>(root.FindChild(path))) {
                bar->SetEnabled(shown);
            }
        }
    });
    root.Add<EventLineHints>("EventLineHints");
});

} // namespace
} // namespace game
