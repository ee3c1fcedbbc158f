/*
 * Works out the least that one of the event's chests holds at an event level, from the chest's
 * recipe and the event's data. The shorter overload supplies the title table and the running
 * event's data to the longer one, which starts from an empty promise and adds each kind of card
 * once some item of that kind is available at the level. An id without a recipe gets the empty
 * promise back.
 */
#include "game/event/features/chests/EventChestTable.h"

#include "game/backend/Documents.h"
#include "game/event/core/EventDataHolder.h"

namespace game {
namespace {

const TitleTable<EventChestTable> eventChests("EventOneData");

bool AnyOpen(const EventDataHandler::LiveEventData& data, EventCardKind kind, int level) {
    return std::ranges::any_of(data.ItemAvailability, [&](const auto& item) {
        return EventCardKindOf(item.first) == kind && item.second <= level;
    });
}

} // namespace

ChestPromise PromiseOfEventChest(const EventChestTable& table,
                                 const EventDataHandler::LiveEventData& data,
                                 const std::string& chestId, int eventLevel) {
    ChestPromise promise;
    const EventChestRecipe* recipe = table.Find(chestId);
    if (!recipe) {
        return promise;
    }
    const int level = std::max(1, eventLevel);
    // The product is raised to at least 1 before the level multiplies it: 2 cash levels at 50 per
    // level make 100, so 300 at level 3, while a product of 0 still promises 3.
    promise.cash = std::max(1, recipe->cashLevels * data.GlobalVariables.CashPerLevel) * level;
    if (AnyOpen(data, EventCardKind::Production, level)) {
        promise.productionCards = recipe->productionCards;
    }
    if (recipe->buildingCards > 0 && AnyOpen(data, EventCardKind::Building, level)) {
        promise.buildingCards = recipe->buildingCards;
    }
    if (AnyOpen(data, EventCardKind::Global, level)) {
        promise.globalPercent = recipe->globalPercent;
    }
    return promise;
}

ChestPromise PromiseOfEventChest(const std::string& chestId, int eventLevel) {
    return PromiseOfEventChest(*eventChests, EventDataHolder::EDH->ThisEventData(), chestId,
                               eventLevel);
}

} // namespace game
