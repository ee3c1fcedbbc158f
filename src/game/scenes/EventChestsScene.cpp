#include "engine/Scene.h"
#include "game/event/features/chests/EventFreeChests.h"
#include "game/event/features/chests/EventLootChest.h"
#include "game/shop/AdErrorPopup.h"

namespace game {
namespace {

const engine::ScenePart part("CandyEvent", 150, [](engine::Node& root) {
    root.Add<EventLootChest>("EventLootChest");
    EventLootChest::Presentation(root);
    root.Add<EventFreeChests>("EventFreeChests");
    // Tells the player when a chest's contents do not come.
    root.Add<AdErrorPopup>("AdErrorPopup");
});

} // namespace
} // namespace game
