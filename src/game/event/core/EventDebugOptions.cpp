#include "game/event/core/EventDebugOptions.h"

#include "game/backend/PlayFabController.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventPuff.h"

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
    Root().writesEventDocuments = false;
    platform::DocumentChanges changes;
    for (const char* key : {"EventPlayerSave", "EventBusinessStates", "EventQuestStates",
                            "EventFreeChestRewards", "EventQuestRewards", "EventTrain1SaveData",
                            "EventTrain2SaveData", "EventTrain3SaveData"}) {
        changes[key] = "";
    }
    PlayFabController::PFC->WritePlayerData(changes, [] { PlayFabController::PFC->ReloadGame(); });
}

void ResetPuffDrops() {
    Root().eventPlayerSave->PuffDrop.reset();
    Root().SetUserEventData("Debug");
}

template <int seconds> void Advance() {
    Root().PartialLoad(seconds);
}

constexpr SROptions::Entry entries[] = {
    {category, "Event Launch Puff", LaunchPuff},
    {category, "Event Reset Progress", ResetProgress},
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
