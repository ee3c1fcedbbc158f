#pragma once

#include "engine/DateTime.h"
#include "engine/Record.h"

namespace game {
class EventQuest;
}

namespace game::EventQuests {

/// When a quest became active, as the event save's `QuestStatData` keeps it.
struct QuestStart {
    engine::DateTime TimeStamp;
    std::string ActiveTimePlayed;

    ENGINE_RECORD(QuestStart, TimeStamp, ActiveTimePlayed);
};

/// Hands a completed quest's pre-built chest to the event's chest service, which reveals and
/// credits it, marks the quest "Collected" and saves. The quest then counts itself and queues the
/// server's grant of what the backend holds.
void OpenPrebuiltQuestChest(EventQuest& card);

} // namespace game::EventQuests
