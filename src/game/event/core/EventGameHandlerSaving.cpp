/*
 * Keeps the player's progress stored while the event runs. Three timers work side by side: one
 * stamps the time in memory, one sends the main save alone, and one calls SetUserEventData, which
 * gathers the main save and, when allowed, the event's documents into a single update.
 */
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/PlayerSave.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

constexpr double eventSaveSeconds = 30;
constexpr double mainSaveSeconds = 9;

} // namespace

void EventGameHandler::StartLoops() {
    Every(1, [this] {
        // The stamp travels in the same document as the balances, so after a sudden stop the
        // absence is measured from the moment those balances belong to.
        eventPlayerSave->SaveTime = engine::DeviceUtcNow();
        eventPlayerSave->ActiveTimePlayed += 1;
    });
    Every(eventSaveSeconds, [this] { SetUserEventData("SaveProgressLoop"); });
    Every(mainSaveSeconds, [] {
        PlayFabController& gateway = *PlayFabController::PFC;
        gateway.WritePlayerData({{"PlayerSave", engine::ToJsonText(*gateway.PlayerSave)}});
    });
}

void EventGameHandler::SetUserEventData(const std::string& caller) {
    PlayFabController& gateway = *PlayFabController::PFC;
    platform::DocumentChanges changes{{"PlayerSave", engine::ToJsonText(*gateway.PlayerSave)}};
    // After the event's end the backend clears its documents; writing them would revive them.
    if (!EventIsOver() && !saveUnreadable && writesEventDocuments && eBusinessHandler &&
        businessesLoaded && eInventory) {
        // These three go out together, so that balances, line states and quests describe the same
        // moment. Before the lines are loaded none of them is sent.
        changes["EventPlayerSave"] = engine::ToJsonText(*eventPlayerSave);
        changes["EventBusinessStates"] = engine::ToJsonText(eBusinessHandler->BusinessStates);
        changes["EventQuestStates"] = questStatesDocument ? questStatesDocument() : "{}";
    }
    // The gateway owns the write, so that it outlives the scene when the player leaves.
    const engine::Handle<EventGameHandler> self = this;
    platform::Backend().UpdatePlayerData(
        PlayFabController::PFC.Get(), changes,
        [self](const platform::EmptyResult&) {
            if (self) {
                self->connectionError = false;
            }
        },
        [self, caller](const platform::BackendError& error) {
            // The answer can arrive after the scene is gone, hence the test of the handle; the
            // report below is sent either way.
            if (self) {
                self->connectionError = true;
            }
            PlayFabController::PFC->SendErrorToDiscord(
                "User event data update failed. Caller:" + caller + " Error: " + error.message,
                "Chest Error");
        });
}

} // namespace game
