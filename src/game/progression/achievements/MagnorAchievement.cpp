/*
 * Tracks the lifetime chest count against a list of goals and lets the player claim the reward of
 * the first unclaimed one. After loading, a routine picks the goal and then polls the saved count,
 * redrawing on a change. A claim goes to the server; a granted one is recorded in the save, and
 * either outcome picks the goal afresh, which moves the row on or offers the same goal again.
 */
#include "game/progression/achievements/MagnorAchievement.h"

#include "engine/Numbers.h"
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Formatting.h"
#include "game/core/GameHandler.h"
#include "game/core/LocalName.h"
#include "game/core/ResourceRef.h"
#include "game/shell/AudioPlayer.h"

namespace game {
namespace {

const TitleTable<MagnorClasses::AchievementsData> achievementsData("Achievements");

} // namespace

MagnorAchievement::MagnorAchievement(std::string type) : ThisAchievementType(std::move(type)) {
    FastProgress.SetActive(false);
    claimButton.SetActive(false);
    loadingObj.SetActive(false);
    doneMark.SetActive(false);
    claimButton.Clicked.Subscribe(this, &MagnorAchievement::OnClaim);
}

void MagnorAchievement::Start() {
    StartRoutine(AchievementLoop());
}

engine::Routine MagnorAchievement::AchievementLoop() {
    while (!GameHandler::GH->loadingComplete) {
        co_await engine::NextFrame{};
    }
    LoadAchievement();
    // The progress below is read from the chest count alone, so a row of another type, or one
    // without goals, ends its routine here.
    if (ThisAchievementType != "LifetimeChests" || ThisAchievement.Breaks.empty()) {
        co_return;
    }
    ChooseGoal();
    while (true) {
        co_await engine::Seconds{0.1};
        // The poll runs ten times a second, but the widgets are touched only when the count
        // differs from the one last drawn.
        if (shownCount != GameHandler::GH->PlayerSave->LifetimeChestsCollected) {
            ShowProgress();
        }
    }
}

void MagnorAchievement::LoadAchievement() {
    for (const auto& achievement : achievementsData->Achievements) {
        if (achievement.Type == ThisAchievementType) {
            ThisAchievement = achievement;
        }
    }
}

// With goals 10, 50 and 100 and only 10 claimed, the loop stops at 50. The fields are assigned
// before the check, so they hold the goal it stopped on.
void MagnorAchievement::ChooseGoal() {
    const auto claimed =
        GameHandler::GH->PlayerSave->AchievementsProgress.value_or(ThisAchievementType, {});
    // With every goal claimed this ends on the last one.
    for (const auto& [goal, reward] : ThisAchievement.Breaks) {
        rawGoal = goal;
        CurrentReward = reward;
        if (!claimed.contains(goal)) {
            break;
        }
    }
    currentGoal = ParseScaleText(rawGoal);
    // This holds only if the loop ran out without finding an unclaimed goal, so the mark means
    // that all are done.
    doneMark.SetActive(claimed.contains(rawGoal));

    RewardIcon.SetSprite(ResourceRef::IconOf(CurrentReward.rewardType));
    RewardQuantityext.SetText("x" + CurrentReward.quantity);
    const auto* item = PlayFabController::PFC->FindCatalogItem(CurrentReward.rewardType);
    RewardTitleText.SetText(LocalName(item ? item->displayName : ""));
    ShowProgress();
}

void MagnorAchievement::ShowProgress() {
    shownCount = GameHandler::GH->PlayerSave->LifetimeChestsCollected;
    // The goal is a double, so the division keeps its fraction: 25 of 50 gives 0.5.
    const auto progress = static_cast<float>(shownCount / currentGoal);
    ProgressBar.SetValue(progress);
    ProgressText.SetText(fmt::format("{} / {}", shownCount, engine::ToText(currentGoal)));
    FastProgress.SetActive(progress >= 1);
    claimButton.SetActive(progress >= 1 && !doneMark.IsActiveSelf() && !loadingObj.IsActiveSelf());
    ClaimableChanged.Raise(claimButton.IsActiveSelf());
}

void MagnorAchievement::OnClaim() {
    if (!claimButton.IsActiveSelf()) {
        return;
    }
    // Set before the redraw, which hides the claim button while this is active; a second click
    // then stops at the check above.
    loadingObj.SetActive(true);
    ShowProgress();
    // The receipt id is made of the type and the goal, so another attempt at the same goal sends
    // the same id.
    PlayFabController::PFC->CallFunction(
        this, "CollectReward",
        {{"type", CurrentReward.rewardType},
         {"quantity", engine::ParseInt(CurrentReward.quantity).value_or(0)},
         {"receiptId", fmt::format("{}-{}", ThisAchievementType, engine::ToText(currentGoal))}},
        [this](const platform::FunctionResult& answer) { EndClaim(answer.Succeeded()); },
        [this](const platform::BackendError& error) {
            PlayFabController::PFC->OnErrorShared(error);
            EndClaim(false);
        });
}

void MagnorAchievement::EndClaim(bool granted) {
    if (granted) {
        // Keyed by the goal's raw text, since ChooseGoal looks claimed goals up by that text and
        // not by the parsed number.
        GameHandler::GH->PlayerSave->AchievementsProgress[ThisAchievementType][rawGoal] =
            CurrentReward;
        AudioPlayer::CollectAllFX();
        PlayFabController::PFC->SetUserData(false);
        PlayFabController::PFC->GetPlayerInventory();
    }
    // Cleared first, because ChooseGoal ends in a redraw that keeps the button hidden while
    // loading shows.
    loadingObj.SetActive(false);
    ChooseGoal();
}

} // namespace game
