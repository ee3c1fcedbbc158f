/*
 * Connects the settings to the event scene through a set of callbacks. Settings are read from and
 * changed in the main player save, while mirrored values and the save calls go to the event's
 * handler. The handler and calendar are looked up on each call, so most callbacks simply do
 * nothing when these are gone.
 */
#include "game/event/core/EventSettings.h"

#include "game/backend/PlayFabController.h"
#include "game/core/PlayerSave.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventGameHandler.h"

namespace game {

SettingsHost EventSettings() {
    // The save callback alone has no null check: it returns a reference, so the controller and its
    // PlayerSave must exist whenever it is called.
    return {
        .save = []() -> MagnorClasses::PlayerSave& { return *PlayFabController::PFC->PlayerSave; },
        .mirror =
            [](const std::string& key, const std::string& value) {
                if (const auto& root = EventGameHandler::eGameHandler;
                    root && root->eventPlayerSave) {
                    root->eventPlayerSave->RuntimeVariables[key] = value;
                }
            },
        .saveNow =
            [] {
                if (const auto& root = EventGameHandler::eGameHandler) {
                    root->SetUserEventData("Settings");
                }
            },
        .saveAndReload =
            [] {
                // The write is sent first and outlives the scene; the event then loads afresh.
                if (const auto& root = EventGameHandler::eGameHandler) {
                    root->SetUserEventData("Language");
                }
                if (const auto& calendar = EventController::Instace) {
                    calendar->LoadCurrentEventScene();
                }
            },
        .connectionError =
            [] {
                const auto& root = EventGameHandler::eGameHandler;
                return root && root->connectionError;
            },
        .levelCompleteShowing = [] { return false; },
    };
}

} // namespace game
