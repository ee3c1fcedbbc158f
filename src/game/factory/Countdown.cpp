/*
 * Counts elapsed seconds towards a required total. Advance adds frame time, except between the two
 * pause calls, when the device clock supplies the gap instead, so no second counts twice.
 */
#include "game/factory/Countdown.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"

#include <cmath>

namespace game {

void Countdown::Start(double requiredSeconds, double elapsedSeconds) {
    Stop();
    running = true;
    required = requiredSeconds;
    counter = elapsedSeconds;
    OnApplicationPause(engine::World::Current().IsAway());
}

// Afterwards counter and required are both 0, so IsOver is true; ask IsRunning first.
void Countdown::Stop() {
    *this = {};
}

bool Countdown::Advance() {
    // Frames that run while the player is away are part of the pause.
    if (!OnGamePauseTimeStamp) {
        counter += engine::DeltaTime();
    }
    const int left = SecondsLeft();
    // reportedSeconds starts at -1, which SecondsLeft never returns, so the first Advance after
    // Start gives true.
    return std::exchange(reportedSeconds, left) != left;
}

bool Countdown::OnApplicationPause(bool paused) {
    if (paused && running) {
        OnGamePauseTimeStamp = engine::DeviceUtcNow();
    } else if (const auto since = std::exchange(OnGamePauseTimeStamp, std::nullopt)) {
        const double away = (engine::DeviceUtcNow() - *since).TotalSeconds();
        if (away >= PlayFabController::PFC->_CatalogSettings->FullReloadThreshold) {
            return true;
        }
        counter += std::max(0.0, away);
    }
    return false;
}

int Countdown::SecondsLeft() const {
    // With 10 required and 9.2 counted this shows 0, though IsOver still waits for 10.
    return std::max(0, engine::ToInt(required - std::ceil(counter)));
}

float Countdown::Progress() const {
    return required > 0 ? static_cast<float>(std::clamp(counter / required, 0.0, 1.0)) : 0;
}

} // namespace game
