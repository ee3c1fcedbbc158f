/*
 * Forwards two kinds of moment to the app-events service: activations, straight from the engine's
 * callbacks, and one level-up, picked out of those that LevelComplete::OnLevelUp announces.
 */
#include "game/backend/FacebookHandler.h"

#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/progression/quests/LevelComplete.h"
#include "platform/AppEvents.h"

namespace game {
namespace {

constexpr int firstLevelAfterTutorial = 4;

} // namespace

void FacebookHandler::OnCreate() {
    platform::AppEvents::Current().ActivateApp();
    LevelComplete::OnLevelUp.Subscribe(this, &FacebookHandler::OnLevelUp);
}

void FacebookHandler::OnApplicationPause(bool paused) {
    if (!paused) {
        platform::AppEvents::Current().ActivateApp();
    }
}

void FacebookHandler::OnLevelUp() {
    // An exact match, so a level-up that leaves the player at 5 or more sends nothing; arriving at
    // 4 means level 3 is done, as the description states.
    if (GameHandler::GH->PlayerSave->PlayerLevel != firstLevelAfterTutorial) {
        return;
    }
    platform::AppEvents::Current().LogAppEvent({"fb_mobile_tutorial_completion",
                                                {{"fb_content_id", "TutorialComplete"},
                                                 {"fb_description", "Player Completed Level 3"},
                                                 {"fb_success", "1"}}});
    GlobalVariables::globalVariables()["FTUECompleteEventSent"] = "true";
}

} // namespace game
