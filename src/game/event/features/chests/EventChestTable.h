#pragma once

#include "game/event/core/EventDefinition.h"
#include "game/rewards/ChestPromise.h"

/// The event's chests as the server fills them, from the table "Chests" of the event's data; the
/// shop reads it to say what a chest holds.
namespace game {

/// A reward that a chest may hold beyond its cash and cards.
struct EventChestExtra {
    /// "resource" stands for the resource of any building that is open.
    std::string rewardType;
    std::string rarity;
    int percent = 0;
    int least = 1;
    int most = 1;

    ENGINE_RECORD(EventChestExtra, rewardType, rarity, percent, least, most);
};

struct EventChestRecipe {
    std::string rarity = "common";
    /// The cash is this many times the event's cash per level, times the level.
    int cashLevels = 0;
    int productionCards = 0;
    int productionStacks = 0;
    int buildingCards = 0;
    int buildingStacks = 0;
    /// The chance of one global card.
    int globalPercent = 0;
    std::vector<EventChestExtra> extras;

    ENGINE_RECORD(EventChestRecipe, rarity, cashLevels, productionCards, productionStacks,
                  buildingCards, buildingStacks, globalPercent, extras);
};

struct EventChestTable {
    /// By chest id; an id that is not here opens as "common_chest".
    engine::OrderedMap<std::string, EventChestRecipe> Chests;

    ENGINE_RECORD(EventChestTable, Chests);

    const EventChestRecipe* Find(const std::string& chestId) const;
};

/// The event's card kinds, as the chests draw them; `None` for the lower-case ids of the
/// catalogue upgrades and anything else.
enum class EventCardKind { Production, Building, Global, None };
EventCardKind EventCardKindOf(std::string_view id);

/// What a chest holds at least at an event level. A kind of card that the level has not opened
/// is not promised; the event has no investment cards.
ChestPromise PromiseOfEventChest(const EventChestTable& table,
                                 const EventDataHandler::LiveEventData& data,
                                 const std::string& chestId, int eventLevel);
/// The same for the running event, from the title data that was read.
ChestPromise PromiseOfEventChest(const std::string& chestId, int eventLevel);

} // namespace game
