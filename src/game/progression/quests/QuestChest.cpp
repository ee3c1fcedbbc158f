/*
 * Gets a quest's chest prepared and tells the card when it is there. Validation copies the stored
 * contents into the card and enables the collect button. One routine orders a build and repeats it
 * until the chest can be read, while another checks every second and starts further builds when
 * none is running.
 */
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/progression/quests/Quest.h"
#include "game/rewards/BuildBufferedRewards.h"

namespace game {
namespace {

constexpr int maxRebuildAttempts = 3;
constexpr int stuckAfterPasses = 45;
/// Time for the prepared chests to be read again after a build.
constexpr double rereadSeconds = 2;

} // namespace

bool Quest::ValidateReward() {
    RewardLines contents =
        StoredRewardLines({PrebuiltKind::Quest, currentQuestdata.Id}, currentQuestdata.Level);
    // An empty result leaves the rewards already held untouched.
    if (contents.empty()) {
        return false;
    }
    rewardsList = std::move(contents);
    OnRewardValidationChange();
    return true;
}

void Quest::OnRewardValidationChange() {
    collectButton.SetInteractable(!rewardsList.empty());
}

engine::Routine Quest::CheckForRewards() {
    int rebuildAttempts = 0;
    for (int pass = 1; !ValidateReward(); ++pass) {
        // The limit of three applies only to the builds started here; the checking itself goes on
        // until the chest is found.
        if (!buildingRewards && rebuildAttempts < maxRebuildAttempts) {
            ++rebuildAttempts;
            StartRoutine(BuildReward(false));
        }
        // Compared for equality, so a long wait is reported once and not on every later pass.
        if (pass == stuckAfterPasses) {
            const std::string report =
                fmt::format("Quest {} on level {} stuck in verifying loop for 45 seconds.",
                            currentQuestdata.Id, GameHandler::GH->PlayerSave->PlayerLevel);
            engine::Log(report);
            PlayFabController::PFC->SendErrorToDiscord(report, "Quests");
        }
        co_await engine::Seconds{1};
    }
}

engine::Routine Quest::BuildReward(bool forced) {
    if (!forced && ValidateReward()) {
        co_return;
    }
    do {
        buildingRewards = true;
        // Cleared before the request, so that an immediate answer is not lost.
        buildAnswered = false;
        // The callback ignores the result: a failed build also ends the wait, and the validation
        // below then leads to another round.
        engine::Find<BuildBufferedRewards>()->CloudBuildBufferedQuest(
            currentQuestdata.Id, this, [this](bool) { buildAnswered = true; });
        while (!buildAnswered) {
            co_await engine::NextFrame{};
        }
        co_await engine::Seconds{rereadSeconds};
        // Stays set through the reread pause, so CheckForRewards does not order a second build
        // meanwhile.
        buildingRewards = false;
    } while (!ValidateReward());
}

} // namespace game
