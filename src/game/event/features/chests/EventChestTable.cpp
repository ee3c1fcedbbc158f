#include "game/event/features/chests/EventChestTable.h"

#include "game/backend/Documents.h"
#include "game/event/core/EventDataHolder.h"

#include <cctype>

namespace game {
namespace {

const TitleTable<EventChestTable> eventChests("EventOneData");

bool AnyOpen(const EventDataHandler::LiveEventData& data, EventCardKind kind, int level) {
    return std::ranges::any_of(data.ItemAvailability, [&](const auto& item) {
        return EventCardKindOf(item.first) == kind && item.second <= level;
    });
}

} // namespace

const EventChestRecipe* EventChestTable::Find(const std::string& chestId) const {
    const auto found = Chests.find(Chests.contains(chestId) ? chestId : "common_chest");
    return found == Chests.end() ? nullptr : &found->second;
}

EventCardKind EventCardKindOf(std::string_view id) {
    const auto digitAt = [&](size_t at) {
        return id.size() > at && std::isdigit(static_cast<unsigned char>(id[at])) != 0;
    };
    if (id.starts_with('R') && digitAt(1)) {
        return EventCardKind::Production;
    }
    if (id.starts_with('B') && digitAt(1)) {
        return EventCardKind::Building;
    }
    if (id.starts_with('G') && id.size() > 1 &&
        std::isupper(static_cast<unsigned char>(id[1])) != 0) {
        return EventCardKind::Global;
    }
    return EventCardKind::None;
}

ChestPromise PromiseOfEventChest(const EventChestTable& table,
                                 const EventDataHandler::LiveEventData& data,
                                 const std::string& chestId, int eventLevel) {
    ChestPromise promise;
    const EventChestRecipe* recipe = table.Find(chestId);
    if (!recipe) {
        return promise;
    }
    const int level = std::max(1, eventLevel);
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
