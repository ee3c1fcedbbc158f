/*
 * Writes the save and handles the player's leaving and coming back. The save's stamp tells up to
 * when time has been accounted for, so it moves only while no absence is open. Leaving saves at
 * once with an estimated time and then again with the server's; coming back measures the time away
 * and, by its length, carries on, catches up or starts over.
 */
#include "engine/Log.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {

void GameHandler::GetServerTime(bool reload) {
    platform::Backend().GetTime(
        this,
        [this, reload](const platform::TimeResult& result) {
            TakeServerTime(result.time);
            // When the stamp is held back the save is still written, with its old time, so that
            // the absence can still be measured from it.
            if (MayStampSave()) {
                PlayerSave->SaveTime = result.time;
            }
            PlayFabController::PFC->SetUserData(reload);
            connectionError = false;
        },
        [this](const platform::BackendError& error) {
            // A failed call writes no save; the flag stays up until a later one succeeds.
            connectionError = true;
            engine::Log(error.Report());
        });
}

void GameHandler::SaveNow() {
    if (MayStampSave()) {
        PlayerSave->SaveTime = EstimatedServerTime();
    }
    PlayFabController::PFC->SetUserData(false);
}

void GameHandler::TakeServerTime(engine::DateTime time) {
    timeNowUTC = time;
    // The two times belong together: the estimate adds the device's time since this moment to the
    // server's time.
    serverTimeTakenAt = engine::DeviceUtcNow();
}

engine::DateTime GameHandler::EstimatedServerTime() const {
    // Only a difference of the device's clock is used, so a wrong setting cancels out: told
    // 12:00:00 when the device showed 12:07:00, the estimate at 12:07:20 is 12:00:20.
    return timeNowUTC + (engine::DeviceUtcNow() - serverTimeTakenAt);
}

/// A stamp over an absence that has not been caught up on would erase it.
bool GameHandler::MayStampSave() const {
    return !isLoading && unsettledReturns == 0 && !reloading;
}

void GameHandler::FullReload() {
    loadingComplete = false;
    // Nothing here sets this back, so the old stamp survives and the load that follows can still
    // find the absence in it.
    reloading = true;
    PlayFabController::PFC->ReloadGame();
}

void GameHandler::OnApplicationPause(bool paused) {
    if (paused) {
        OnFocusTimeStamp = engine::DeviceUtcNow();
    }
}

void GameHandler::OnApplicationFocus(bool focused) {
    if (focused && OnFocusTimeStamp) {
        // Taking the stamp out makes each pause count once; gaining focus again without a new
        // pause does nothing.
        OnReturn(*std::exchange(OnFocusTimeStamp, std::nullopt));
    } else if (!focused && loadingComplete) {
        PlayerLeaving.Raise();
        SaveNow();
        // Once the answers still on their way have arrived, again with what they changed.
        GetServerTime(false);
    }
}

void GameHandler::OnReturn(engine::DateTime leftAt) {
    const double timeAway = (engine::DeviceUtcNow() - leftAt).TotalSeconds();
    if (timeAway < PlayFabController::PFC->_CatalogSettings->CheckServerTimeThreshold) {
        SettleReturn(timeAway);
        return;
    }
    // Raised before the question is sent, so that an auto-save in the meantime cannot stamp over
    // the absence. It is a count because the player may leave and return again before the first
    // answer.
    ++unsettledReturns;
    platform::Backend().GetTime(
        this,
        [this, leftAt](const platform::TimeResult& result) {
            --unsettledReturns;
            TakeServerTime(result.time);
            SettleReturn((result.time - leftAt).TotalSeconds());
        },
        [this](const platform::BackendError&) { FullReload(); });
}

void GameHandler::SettleReturn(double timeAway) {
    const auto& settings = *PlayFabController::PFC->_CatalogSettings;
    engine::World::Current().timeScale = 1;
    sessionTimer = 0;
    // The full threshold is tested first, as an absence that long would usually pass the partial
    // one too.
    if (timeAway >= settings.FullReloadThreshold) {
        FullReload();
    } else if (timeAway >= settings.PartialReloadThreshold) {
        PartialLoad(timeAway);
        videoAdActive = false;
    }
}

} // namespace game
