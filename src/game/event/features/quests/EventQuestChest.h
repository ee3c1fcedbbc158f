#pragma once

namespace game {
class EventQuest;
}

namespace game::EventQuests {

/// Opens a collected quest's pre-built chest: credits what the event's own economy holds (cash,
/// workers, resources) to the event wallet, and only then marks the quest "Collected", counts it
/// and writes the event save, so that leaving in between loses neither. The card then queues
/// the server's grant of the rest.
void OpenPrebuiltQuestChest(EventQuest& card);

} // namespace game::EventQuests
