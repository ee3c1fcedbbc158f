#include "engine/Scene.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/features/chests/EventChestTable.h"
#include "game/event/features/chests/EventFreeChests.h"
#include "game/event/features/chests/EventLootChest.h"
#include "game/event/upgrades/EventCardBook.h"
#include "game/rewards/ChestInfo.h"
#include "game/shop/AdErrorPopup.h"

namespace game {
namespace {

const engine::ScenePart part("CandyEvent", 150, [](engine::Node& root) {
    auto& chests = root.Add<EventLootChest>("EventLootChest");
    // The cards go where the card chains count them.
    chests.creditCards = [](const std::string& cardId, int quantity) {
        if (EventCardBook* book = engine::Find<EventCardBook>().Get()) {
            book->AddCards(cardId, quantity);
        }
    };
    EventLootChest::Presentation(root);
    root.Add<EventFreeChests>("EventFreeChests");
    // What a chest of the event's shop holds at the event's level.
    root.Add<ChestInfo>("eChestInfo", [](const std::string& chestId) {
        return PromiseOfEventChest(chestId,
                                   EventGameHandler::eGameHandler->eventPlayerSave->PlayerLevel);
    });
    // Tells the player when a chest's contents do not come.
    root.Add<AdErrorPopup>("AdErrorPopup");
});

} // namespace
} // namespace game
