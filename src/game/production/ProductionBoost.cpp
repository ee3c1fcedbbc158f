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

ProductionBoost::ProductionBoost() {
    UIHandler::Register(window, "Production Boost");
    window.AddCloseButton([this] { CloseProductionBoostPanel(); });
    adLoading.SetActive(false);
}

void ProductionBoost::Start() {
    SetProductionBoostCTA();
    Every(1, [this] {
        if (Surroundings::IsLoaded()) {
            SetProductionBoostCTA();
        }
    });
}

void ProductionBoost::Update() {
    float& timeLeft = Surroundings::Save().ProductionBoostTimeLeft;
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
    float& timeLeft = Surroundings::Save().ProductionBoostTimeLeft;
    timeLeft = std::min(timeLeft + secondsPerVideo, mostSeconds);
    SetProductionBoostCTA();
    AudioPlayer::ProductionBoostFX();
    ProductionBoostActivated.Raise();
}

void ProductionBoost::SetProductionBoostCTA() {
    auto& save = Surroundings::Save();
    save.ProductionBoost = save.ProductionBoostTimeLeft > 0 ||
                           PlayFabController::PFC->divozodIdorIsActive || HasPuffPass();
    BottomBarController& bar = *engine::Find<BottomBarController>();
    bar.boostCTA.SetActive(!save.ProductionBoost);
    bar.boostActiveText.SetActive(save.ProductionBoost);
}

void ProductionBoost::SetProductionBoostScreen() {
    const PlayFabController& gateway = *PlayFabController::PFC;
    const float timeLeft = Surroundings::Save().ProductionBoostTimeLeft;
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
    PlayFabController::PFC->WindowOpenedEvent("Production Boost");
}

void ProductionBoost::CloseProductionBoostPanel() {
    window.SetEnabled(false);
    AudioPlayer::menuCloseFX();
    GameHandler::GH->IsScreenOccupied = false;
}

} // namespace game
