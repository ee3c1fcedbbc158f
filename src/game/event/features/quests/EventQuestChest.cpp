/*
 * Opens the chest of a completed quest and reports how long the quest took. The chest service gets
 * the pre-built lines and a callback; when it calls back, the quest is counted, reported and then
 * sent through `SetState`, which lets the card leave. The duration comes from the start record
 * that the quest handler writes when it makes a quest active.
 */
#include "game/event/features/quests/EventQuestChest.h"

#include "engine/Json.h"
#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/features/chests/EventChestService.h"
#include "game/event/features/quests/EventQuest.h"
#include "game/progression/quests/QuestStates.h"
#include "game/rewards/ChestRecords.h"
#include "platform/Services.h"

namespace game::EventQuests {
namespace {

/// How long the quest took, from its start to its chest, in clock and in play time. A quest
/// without a readable start reports nothing.
void ReportQuestProgress(const EventQuest& card) {
    const EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    const auto level = save.QuestStatData.find(card.quest.Level);
    if (level == save.QuestStatData.end() || !level->second.contains(card.quest.Id)) {
        return;
    }
    const auto start = engine::TryFromJsonText<QuestStart>(level->second.at(card.quest.Id));
    // The played time is stored as text inside the JSON record, so it needs its own parse and can
    // fail although the record was readable.
    const auto played = start ? engine::ParseDouble(start->ActiveTimePlayed) : std::nullopt;
    if (!start || !played) {
        return;
    }
    const auto& calendar = EventController::Instace;
    // Differences are now minus start: played time 1500 against a stored 1200 gives 300. The
    // instance id is 0 while no schedule is current.
    engine::Json body{
        {"QuestLevel", card.quest.Level},
        {"InstanceId",
         calendar && calendar->CurrentSchedule ? calendar->CurrentSchedule->EventInstanceID : 0},
        {"PlayerLevel", save.PlayerLevel},
        {"Version", platform::AppVersion()},
        {"QuestId", card.quest.Id},
        {"RealWorldTimeDiff",
         static_cast<float>((engine::DeviceUtcNow() - start->TimeStamp).TotalSeconds())},
        {"ActiveTimePlayedDiff", static_cast<float>(save.ActiveTimePlayed - *played)},
        {"QuestDescription", card.texts.fullDescription},
        {"Sessions", save.Sessions},
        {"TimePlayed", save.ActiveTimePlayed},
        {"TimeTravelHours", save.TimeTravelHours},
    };
    // The main game's lines do not run inside the event.
    for (const char* line : {"R1", "R2", "R3"}) {
        // Fills the six keys R1PM to R3PMRaw with empty values, so the event still has those
        // fields.
        body[std::string(line) + "PM"] = "";
        body[std::string(line) + "PMRaw"] = 0;
    }
    PlayFabController::PFC->SendPlayerEvent("event_quest_progress_event", body);
}

} // namespace

void OpenPrebuiltQuestChest(EventQuest& card) {
    const EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    const auto level = save.QuestStates.find(card.quest.Level);
    // The exchange stands last on purpose. `chestHanded` is set just when the state is completed
    // and there are contents; set earlier, a refused call would block the later valid one. A
    // second call finds it set and returns.
    if (level == save.QuestStates.end() ||
        level->second.value_or(card.quest.Id, "") != QuestState::completed ||
        card.rewardsList.empty() || std::exchange(card.chestHanded, true)) {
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
                 // `SetState` must come last: on the collected state it destroys the card, whose
                 // quest and texts the report still reads.
                 ++EventGameHandler::eGameHandler->eventPlayerSave->TotalQuestsCompleted;
                 ReportQuestProgress(*quest);
                 quest->SetState();
             }},
        card.rewardsList);
}

} // namespace game::EventQuests
