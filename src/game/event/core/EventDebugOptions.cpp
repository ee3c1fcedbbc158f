/*
 * Supplies the debug panel with functions that act on the running event scene through its handler.
 * Some change the save in memory, one blanks the stored documents, and the time entries go through
 * PartialLoad, as a return to the app does.
 */
#include "game/event/core/EventDebugOptions.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventPuff.h"
#include "game/event/features/quests/EventQuest.h"

namespace game {
namespace {

constexpr const char* category = "Main Event";

EventGameHandler& Root() {
    return *EventGameHandler::eGameHandler;
}

void LaunchPuff() {
    Root().ePuff->TestPuff();
}

/// Empties every document of the run and starts afresh.
void ResetProgress() {
    // Switched off before the blanks go out, so that the run still in memory is not written back
    // over them.
    Root().writesEventDocuments = false;
    platform::DocumentChanges changes;
    for (const char* key :
         {"EventPlayerSave", "EventBusinessStates", "EventQuestStates", "EventFreeChestRewards",
          "EventQuestRewards", "EventTrain1SaveData", "EventTrain2SaveData", "EventTrain3SaveData",
          "EventSingleTrain1SaveData"}) {
        // LoadPlayerSave takes an empty "EventPlayerSave" for a missing one and starts a new save.
        changes[key] = "";
    }
    PlayFabController::PFC->WritePlayerData(changes, [] { PlayFabController::PFC->ReloadGame(); });
}

/// The first quest card on screen that is not yet completed becomes so.
void CompleteRandomQuest() {
    for (EventQuest* card : engine::World::Current().Root().FindAll<EventQuest>()) {
        auto& states = Root().eventPlayerSave->QuestStates[card->quest.Level];
        // Indexing adds an empty state for a quest that has none yet, which counts as not
        // completed.
        std::string& state = states[card->quest.Id];
        if (state != "Completed") {
            state = "Completed";
            card->progressSlider.SetFraction(1);
            card->SetState();
            return;
        }
    }
}

/// The quests of the event's current level start over.
void ResetQuestsThisLevel() {
    auto& states = Root().eventPlayerSave->QuestStates[Root().eventPlayerSave->PlayerLevel];
    for (int id = 1; id <= static_cast<int>(states.size()); ++id) {
        // Tested first, because indexing a missing id would add it and raise the size that bounds
        // the loop.
        if (states.contains(id)) {
            states[id] = "Pre";
        }
    }
    Root().SetUserEventData("Debug");
    PlayFabController::PFC->ReloadGame();
}

void ResetPuffDrops() {
    Root().eventPlayerSave->PuffDrop.reset();
    Root().SetUserEventData("Debug");
}

// The seconds are a template argument so that each amount is a function without parameters for the
// table: Advance<900> is 15 times 60 seconds.
template <int seconds> void Advance() {
    Root().PartialLoad(seconds);
}

constexpr SROptions::Entry entries[] = {
    {category, "Event Launch Puff", LaunchPuff},
    {category, "Event Complete Random Quest", CompleteRandomQuest},
    {category, "Event Reset Progress", ResetProgress},
    {category, "Event Reset Quests This Level", ResetQuestsThisLevel},
    {category, "Event Reset Puff Drops", ResetPuffDrops},
    {category, "Advance 15 Minutes", Advance<900>},
    {category, "Advance 30 Minutes", Advance<1800>},
    {category, "Advance 60 Minutes", Advance<3600>},
    {category, "Advance 2 Hours", Advance<7200>},
    {category, "Advance 4 Hours", Advance<14'400>},
    {category, "Advance 8 Hours", Advance<28'800>},
};

} // namespace

std::span<const SROptions::Entry> EventDebugEntries() {
    return entries;
}

} // namespace game
