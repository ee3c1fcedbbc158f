#pragma once

namespace game {
class EventQuest;
}

namespace game::EventQuests {

/// Hands a completed quest's pre-built chest to the event's chest service, which reveals and
/// credits it, marks the quest "Collected" and saves. The quest then counts itself and queues the
/// server's grant of what the backend holds.
void OpenPrebuiltQuestChest(EventQuest& card);

} // namespace game::EventQuests
