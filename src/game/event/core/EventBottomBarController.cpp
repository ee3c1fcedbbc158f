/*
 * Wires the event's bottom bar, keeps its countdown current and adapts the production boost to the
 * event save. The home button only opens the question, and the leave button inside it does the
 * leaving. `EventProductionBoost` supplies the callbacks through which the boost reads and marks
 * the event's state, while the ads button reports the event level and counts watched videos.
 */
#include "game/event/core/EventBottomBarController.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventGameHandler.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

#include <cmath>

namespace game {

EventBottomBarController::EventBottomBarController()
    : Window("event/EventBottomBar", ui::Layer::Bars) {
    homeButton.Clicked.Subscribe(this, [this] {
        AudioPlayer::standardClickFX();
        OpenReturnHome();
    });
    returnHome.AddCloseButton([this] { CloseReturnHome(); });
    leaveButton.Clicked.Subscribe(this, [this] {
        AudioPlayer::standardClickFX();
        LoadHome();
    });
    boostButton.Clicked.Subscribe(this, [] {
        AudioPlayer::standardClickFX();
        engine::Find<ProductionBoost>()->OpenProductionBoostPanel();
    });
    boostCTA.SetActive(false);
    boostActiveText.SetActive(false);
}

void EventBottomBarController::OpenReturnHome() {
    AudioPlayer::menuOpenFX();
    returnHome.SetEnabled(true);
}

void EventBottomBarController::CloseReturnHome() {
    AudioPlayer::menuCloseFX();
    returnHome.SetEnabled(false);
}

void EventBottomBarController::LoadHome() {
    // Both ways into leaving are disabled first, so that a second tap cannot start it again.
    homeButton.SetInteractable(false);
    leaveButton.SetInteractable(false);
    EventGameHandler::eGameHandler->LoadHome();
}

void EventBottomBarController::Update() {
    const auto& calendar = EventController::Instace;
    if (!calendar || !calendar->CurrentEvent) {
        return;
    }
    eventNameText.SetText(platform::Translate(calendar->CurrentEvent->DisplayName));
    const int seconds = engine::ToInt(std::floor(std::max(0.0, calendar->timeLeftTillEnd)));
    // The texts are made anew only when the whole second changes: 12.9 and 12.1 both count as 12.
    // The initial -1 can never equal a clamped value, so the first pass writes them.
    if (std::exchange(shownSeconds, seconds) != seconds) {
        const std::string left =
            platform::Translate("Event Ends In", {{"time", calendar->TimeText()}});
        timeLeftText.SetText(left);
        eventEndsText.SetText(left);
    }
}

// The callbacks capture nothing and look up the handler when called. `timeLeft` hands out a
// reference, so the boost can change the saved time directly.
ProductionBoost::Host EventProductionBoost() {
    return {
        .loaded = [] { return EventGameHandler::eGameHandler->loadingComplete; },
        .timeLeft = []() -> float& {
            return EventGameHandler::eGameHandler->eventPlayerSave->ProductionBoostTimeLeft;
        },
        .mark =
            [](bool timed, bool passed) {
                EventGameHandler::eGameHandler->eventPlayerSave->ProductionBoost = timed;
                EventBottomBarController& bar = *engine::Find<EventBottomBarController>();
                // The call to action needs both kinds of boost to be absent; either one is enough
                // for the "x2" text.
                bar.boostCTA.SetActive(!timed && !passed);
                bar.boostActiveText.SetActive(timed || passed);
            },
        .opened = [] {},
        .closed = [] {},
    };
}

int EventProductionAdsButton::ReportedLevel() const {
    return EventGameHandler::eGameHandler->eventPlayerSave->PlayerLevel;
}

void EventProductionAdsButton::OnCompleted() {
    // Counted before the base class handles the completed video.
    ++EventGameHandler::eGameHandler->eventPlayerSave->VideosWatched;
    AudioPlayer::ProductionBoostFX();
    ProductionAdsButton::OnCompleted();
}

void EventProductionAdsButton::OnLoadFailed() {
    engine::LogError("Event production boost video failed to load");
    if (const auto& boost = engine::Find<ProductionBoost>()) {
        boost->CloseProductionBoostPanel();
    }
}

} // namespace game
