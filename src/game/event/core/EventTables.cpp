/*
 * Binds three title tables to their keys and spares those and a fourth key, so that damage to one
 * of them shows in EventTablesAreSound.
 */
#include "game/event/core/EventTables.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array eventKeys{"EventScheduler", "EventInfo", "EventOneData", "FreeChestsEvents"};

// Stands above the tables so that sparing comes first in initialisation order.
[[maybe_unused]] const bool spared = [] {
    for (const char* key : eventKeys) {
        Document::Spare({key});
    }
    return true;
}();

} // namespace

const TitleTable<EventSchedules> eventScheduler("EventScheduler");
const TitleTable<EventInfos> eventInfo("EventInfo");
const TitleTable<EventDataHandler::LiveEventData> eventOneData("EventOneData");

bool EventTablesAreSound() {
    return std::ranges::none_of(eventKeys,
                                [](const char* key) { return Document::IsDamaged(key); });
}

} // namespace game
