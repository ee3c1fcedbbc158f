/*
 * Checks the store for an update, asks for a review once the player has got far enough, and starts
 * analytics. The review is a chain: `Update` waits for its conditions, `RequestReviewInfo` asks
 * the store, and `LaunchReview` runs only from that answer's callback if it brought no error. The
 * mark under `reviewedKey` in the global variables is what keeps later runs from asking again.
 */
#include "game/shell/services/StoreServices.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/shell/UIHandler.h"
#include "game/shell/services/AppStore.h"
#include "platform/Analytics.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int urgentPriority = 5;
constexpr int staleDays = 7;
constexpr int firstReviewLevel = 7;
constexpr float questsBeforeReview = 2;
constexpr const char* reviewedKey = "RatingsPrompt";

void Note(const std::string& message) {
    PlayFabController::PFC->Log(LogPriority::Low, message);
}

void ReportReviewError(const std::string& message) {
    PlayFabController::PFC->Log(LogPriority::High, message);
    PlayFabController::PFC->SendErrorToDiscord(message, "Ratings Prompt");
}

} // namespace

void InAppUpdate::Start() {
    Note("Checking for update...");
    engine::Find<AppStore>()->GetUpdateInfo([](std::optional<platform::UpdateInfo> update) {
        if (!update) {
            return;
        }
        // An update without a staleness counts as 0 days old, so only its priority can make it
        // urgent.
        const int staleness = update->staleness.value_or(0);
        Note(fmt::format("Update version available: {} staleness: {} priority: {} availability: {}",
                         update->availableVersion, staleness, update->priority, "UpdateAvailable"));
        // Priority 2 at 7 days gives true, as does priority 5 at 0 days; priority 4 at 6 days
        // gives false.
        engine::Find<AppStore>()->StartUpdate(update->priority == urgentPriority ||
                                              staleness >= staleDays);
    });
}

void RatingsPrompt::Update() {
    if (!reviewRequested && GameHandler::GH->PlayerSave->PlayerLevel >= firstReviewLevel &&
        engine::Find<QuestHandler>()->levelProgress[0] >= questsBeforeReview &&
        UIHandler::UIH->CurrentOpenWindow == "Main") {
        // Set before the mark is looked up, so the lookup happens once and a failed request is not
        // repeated on the next frame.
        reviewRequested = true;
        if (!GlobalVariables::globalVariables().contains(reviewedKey)) {
            Note("Starting review flow request UPDATE.");
            RequestReviewInfo();
        }
    }
}

void RatingsPrompt::RequestReviewInfo() {
    Note("Requesting Review Info");
    engine::Find<AppStore>()->RequestReview([this](std::optional<std::string> error) {
        if (error) {
            ReportReviewError("RequestReviewInfo() error: " + *error);
        } else {
            LaunchReview();
        }
    });
}

void RatingsPrompt::LaunchReview() {
    Note("Launching Review");
    engine::Find<AppStore>()->LaunchReview([](std::optional<std::string> error) {
        if (error) {
            ReportReviewError("LaunchReview() Review prompt failed: " + *error);
        } else {
            // Written only when the launch reports no error, so a failure leaves the player
            // eligible in a later run.
            GlobalVariables::globalVariables()[reviewedKey] = "true";
        }
    });
}

void InitializeUGS::Start() {
    platform::Analytics::Current().Start(environment);
}

} // namespace game
