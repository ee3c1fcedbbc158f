#include "game/event/core/EventSaveProblem.h"

#include "game/backend/PlayFabController.h"
#include "game/event/core/EventGameHandler.h"
#include "game/shell/AudioPlayer.h"

namespace game {

EventSaveProblem::EventSaveProblem() : Window("event/EventSaveProblem", ui::Layer::System) {
    homeButton.Clicked.Subscribe(this, [this] {
        AudioPlayer::standardClickFX();
        homeButton.SetInteractable(false);
        // Not the event's way home, which saves: the main save was written on entering.
        PlayFabController::PFC->ReloadGame();
    });
}

void EventSaveProblem::Update() {
    const auto& root = EventGameHandler::eGameHandler;
    SetEnabled(root && root->saveUnreadable);
}

} // namespace game
