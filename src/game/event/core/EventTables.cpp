#include "game/event/core/EventTables.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array eventKeys{"EventScheduler", "EventInfo", "EventOneData", "FreeChestsEvents"};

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

int EventDataHandler::LevelEntry(const std::vector<int>& table, int level) {
    if (table.empty()) {
        return 0;
    }
    return table[static_cast<std::size_t>(
        std::clamp<int>(level, 0, static_cast<int>(table.size()) - 1))];
}

} // namespace game
