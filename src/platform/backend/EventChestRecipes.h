#pragma once

#include "engine/Json.h"
#include "engine/OrderedMap.h"

#include <cctype>
#include <initializer_list>
#include <string_view>

/// The live event's chests, the table "Chests" of the event's data: the server fills a chest by
/// it, and the game's shop says by it what a chest holds.
namespace platform {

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
    /// So many cards of the kind, split into so many stacks of different cards drawn alike from
    /// those that the level has opened.
    int productionCards = 0;
    int productionStacks = 0;
    int buildingCards = 0;
    int buildingStacks = 0;
    /// The chance of one global card.
    int globalPercent = 0;
    /// The chance of one card of the event's global upgrades screen, the only way to them.
    int upgradePercent = 0;
    std::vector<EventChestExtra> extras;

    ENGINE_RECORD(EventChestRecipe, rarity, cashLevels, productionCards, productionStacks,
                  buildingCards, buildingStacks, globalPercent, upgradePercent, extras);
};

struct EventChestTable {
    /// By chest id.
    engine::OrderedMap<std::string, EventChestRecipe> Chests;

    ENGINE_RECORD(EventChestTable, Chests);

    /// An id that is not here opens as "common_chest"; null when that is missing too.
    const EventChestRecipe* Find(const std::string& chestId) const {
        const auto found = Chests.find(Chests.contains(chestId) ? chestId : "common_chest");
        return found == Chests.end() ? nullptr : &found->second;
    }
};

/// The event's card kinds: "R2P5Power", "B3Cash" and "B5Workers", "GSpeed", and the lower-case
/// ids of the same availability table, "buildingASpeed", "globalPower", "depotTrain": the cards of
/// the global upgrades screen.
enum class EventCardKind { Production, Building, Global, Upgrade, None };

inline EventCardKind EventCardKindOf(std::string_view id) {
    const auto isAt = [&](size_t at, int (*test)(int)) {
        return id.size() > at && test(static_cast<unsigned char>(id[at])) != 0;
    };
    if (id.starts_with('R') && isAt(1, std::isdigit)) {
        return EventCardKind::Production;
    }
    if (id.starts_with('B') && isAt(1, std::isdigit)) {
        return EventCardKind::Building;
    }
    if (id.starts_with('G') && isAt(1, std::isupper)) {
        return EventCardKind::Global;
    }
    for (const std::string_view family : {"building", "global", "depot"}) {
        if (id.starts_with(family) && isAt(family.size(), std::isupper)) {
            return EventCardKind::Upgrade;
        }
    }
    return EventCardKind::None;
}

} // namespace platform
