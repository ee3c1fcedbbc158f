#include "game/event/core/EventTables.h"

#include <algorithm>

namespace game {

const TitleTable<EventSchedules> eventScheduler("EventScheduler");
const TitleTable<EventInfos> eventInfo("EventInfo");
const TitleTable<EventDataHandler::LiveEventData> eventOneData("EventOneData");

int EventDataHandler::LevelEntry(const std::vector<int>& table, int level) {
    if (table.empty()) {
        return 0;
    }
    return table[static_cast<std::size_t>(
        std::clamp<int>(level, 0, static_cast<int>(table.size()) - 1))];
}

} // namespace game
