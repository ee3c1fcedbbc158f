/*
 * Initializes the shared ad network and, on failure, logs and reports the error and tries again
 * after a delay until the attempts run out.
 */
#include "game/shop/ads/InitializeAdsScript.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "platform/AdNetwork.h"

namespace game {
namespace {

constexpr double retryDelay = 5;

} // namespace

void InitializeAdsScript::Init() {
    engine::Shared<platform::AdNetwork>().Initialize(
        this, [] { PlayFabController::PFC->Log(LogPriority::Low, "ad initialization completed"); },
        [this](const platform::AdError& error) {
            const std::string report =
                "Ads initialization failed: " + error.kind + " - " + error.message;
            engine::LogError(report);
            PlayFabController::PFC->SendErrorToDiscord(report, "Ads");
            // The old value is compared: failures one to four see 0 to 3 and retry, the fifth sees
            // 4 and shows the error.
            if (RetryCounter++ > MaxRetries) {
                GameHandler::GH->ShowAdError();
            } else {
                After(retryDelay, [this] { Init(); });
            }
        });
}

} // namespace game
