#include "game/event/features/quests/EventQuestChest.h"

#include "game/event/core/EventGameHandler.h"
#include "game/event/features/chests/EventChestService.h"
#include "game/event/features/quests/EventQuest.h"
#include "game/progression/quests/QuestStates.h"
#include "game/rewards/ChestRecords.h"

namespace game::EventQuests {

void OpenPrebuiltQuestChest(EventQuest& card) {
    const EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    const auto level = save.QuestStates.find(card.quest.Level);
    if (level == save.QuestStates.end() ||
        level->second.value_or(card.quest.Id, "") != QuestState::completed ||
        card.rewardsList.empty()) {
        return;
    }
    const engine::Handle<EventQuest> quest = &card;
    GrantPrebuiltEventChest(
        ChestIdOfWord(card.quest.Reward),
        {.quest = true,
         .questId = std::to_string(card.quest.Id),
         .questLevel = card.quest.Level,
         .questOwner = &card,
         .onQuestCollected =
             [quest] {
                 ++EventGameHandler::eGameHandler->eventPlayerSave->TotalQuestsCompleted;
                 quest->SetState();
             }},
        card.rewardsList);
}

} // namespace game::EventQuests
