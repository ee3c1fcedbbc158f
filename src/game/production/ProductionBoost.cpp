#include "game/production/ProductionBoost.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/production/Surroundings.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/BottomBarController.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

#include <cmath>

namespace game {
namespace {

/// A puff pass that has not been presented to the player yet does not count here.
bool HasPuffPass() {
    const PlayFabController& gateway = *PlayFabController::PFC;
    return gateway.raroRozoZeduIsActive && !gateway.raroRozoZeduIsNew;
}

} // namespace

ProductionBoost::Host ProductionBoost::MainGame() {
    return {
        .loaded = Surroundings::IsLoaded,
        .timeLeft = []() -> float& { return Surroundings::Save().ProductionBoostTimeLeft; },
        .mark =
            [](bool timed, bool passed) {
                bool& boosted = Surroundings::Save().ProductionBoost;
                boosted = timed || passed;
                BottomBarController& bar = *engine::Find<BottomBarController>();
                bar.boostCTA.SetActive(!boosted);
                bar.boostActiveText.SetActive(boosted);
            },
        .opened = [] { PlayFabController::PFC->WindowOpenedEvent("Production Boost"); },
        .closed = [] { GameHandler::GH->IsScreenOccupied = false; },
    };
}

ProductionBoost::ProductionBoost(Host host) : host(std::move(host)) {
    UIHandler::Register(window, "Production Boost");
    window.AddCloseButton([this] { CloseProductionBoostPanel(); });
    adLoading.SetActive(false);
}

void ProductionBoost::Start() {
    SetProductionBoostCTA();
    Every(1, [this] {
        if (host.loaded()) {
            SetProductionBoostCTA();
        }
    });
}

void ProductionBoost::Update() {
    float& timeLeft = host.timeLeft();
    // Taken off in whole seconds: single precision loses much of a frame's time against hours.
    uncounted = timeLeft > 0 ? uncounted + engine::DeltaTime() : 0;
    if (uncounted >= 1) {
        const float seconds = std::floor(uncounted);
        uncounted -= seconds;
        timeLeft = std::max(timeLeft - seconds, 0.f);
    }
    if (window.IsEnabled()) {
        SetProductionBoostScreen();
    }
}

void ProductionBoost::OnProductionBoostWatch() {
    float& timeLeft = host.timeLeft();
    timeLeft = std::min(timeLeft + secondsPerVideo, mostSeconds);
    SetProductionBoostCTA();
    AudioPlayer::ProductionBoostFX();
    ProductionBoostActivated.Raise();
}

void ProductionBoost::SetProductionBoostCTA() {
    host.mark(host.timeLeft() > 0, PlayFabController::PFC->divozodIdorIsActive || HasPuffPass());
}

void ProductionBoost::SetProductionBoostScreen() {
    const PlayFabController& gateway = *PlayFabController::PFC;
    const float timeLeft = host.timeLeft();
    const bool hasShopPass = gateway.divozodIdorIsActive;
    const bool hasPass = hasShopPass || HasPuffPass();

    countdown.SetActive(timeLeft > 0);
    countdown.SetValue(timeLeft / mostSeconds);
    countdownText.SetText(FormatTimeLeftText(timeLeft, true));
    offerPanel.SetActive(!hasPass && timeLeft <= 0);
    runningPanel.SetActive(!hasPass && timeLeft > 0);
    divozodIdorPanel.SetActive(hasShopPass);
    raroRozoZeduPanel.SetActive(hasPass && !hasShopPass);
    productionBoostWatchButton.SetActive(!hasPass);
    adLoading.SetActive(!hasPass && !productionBoostWatchButton.IsInteractable());

    divozodIdorRemainingText.SetActive(hasPass);
    if (hasPass) {
        const engine::DateTime expiry =
            hasShopPass ? gateway.divozodIdorExpiry : gateway.raroRozoZeduExpiration;
        const double seconds = std::max((expiry - engine::DeviceUtcNow()).TotalSeconds(), 0.0);
        divozodIdorRemainingText.SetText(platform::Translate(
            "Pass Expires", {{"time", FormatTimeLeftText(static_cast<float>(seconds), true)}}));
    }
}

void ProductionBoost::OpenProductionBoostPanel() {
    window.SetEnabled(true);
    AudioPlayer::menuOpenFX();
    SetProductionBoostScreen();
    host.opened();
}

void ProductionBoost::CloseProductionBoostPanel() {
    window.SetEnabled(false);
    AudioPlayer::menuCloseFX();
    host.closed();
}

} // namespace game
