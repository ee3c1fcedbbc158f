/*
 * Polls the title data's settings every PullTime and, once the flag matches, saves a running game
 * and reloads through PlayFabController.
 */
#include "game/backend/MaintenanceCheck.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

constexpr double PullTime = 60;

} // namespace

void MaintenanceCheck::ReloadWhen(engine::Owner owner, bool wanted) {
    const auto read = [wanted](const platform::DataResult& result) {
        const auto text = result.data.find("Settings");
        // A missing key and unreadable text both give an empty optional, so neither can cause a
        // reload.
        const auto settings = text == result.data.end()
                                  ? std::nullopt
                                  : engine::TryFromJsonText<CataLogSettings>(text->second);
        if (settings && settings->Maintenance == wanted) {
            // Without a GameHandler the save and the event are skipped, but the reload still
            // follows.
            if (GameHandler::GH) {
                PlayFabController::PFC->SetUserData(false);
                GameHandler::GH->PlayerLeaving.Raise();
            }
            PlayFabController::PFC->ReloadGame();
        }
    };
    platform::Backend().GetTitleData(std::move(owner), {"Settings"}, read, {});
}

void MaintenanceCheck::Start() {
    Every(PullTime, [this] { ReloadWhen(this, true); });
}

} // namespace game
