#pragma once

#include "game/event/features/quests/EventQuestBook.h"
#include "game/progression/quests/QuestTexts.h"

namespace game::EventQuests {

/// The main game's quest texts with the event's lines and resources; the two buildings that a
/// quest unlocks have texts of their own, as the main game's name its laboratory and bakery.
QuestTexts DescribeEventQuest(const EventQuestData& quest);
/// The building (0 to 2) whose resource a target names, by either of its names.
std::optional<int> ResourceOfTarget(std::string_view target);
/// The unlocked building (1 or 2) that an "Unlock" quest opens, if it opens one.
std::optional<int> BuildingOfUnlock(const EventQuestData& quest);

/// Sprite names: what the quest is about, and its chest.
std::string EventQuestPicture(const EventQuestData& quest);
std::string EventQuestChestPicture(const EventQuestData& quest);

} // namespace game::EventQuests
