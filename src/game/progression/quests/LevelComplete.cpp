/*
 * Drives a level-up from the prepared chest to the raised level. While no chest is held, each
 * frame looks for the stored one and orders it once if it is missing. Collecting hands the chest
 * to the loot chest display, and the controller's collected event then closes the window and
 * raises the level. Until that event, the save still holds the finished level, so the window shows
 * that level plus one.
 */
#include "game/progression/quests/LevelComplete.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/ResourceRef.h"
#include "game/rewards/BuildBufferedRewards.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/ProcessBufferedRewards.h"
#include "game/shell/MainScreen.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

constexpr const char* levelChest = "epic_chest";

int& PlayerLevel() {
    return GameHandler::GH->PlayerSave->PlayerLevel;
}

// The level is both the id of the prepared chest and the level it is looked up for.
RewardLines StoredChest() {
    return StoredRewardLines({PrebuiltKind::Level, PlayerLevel()}, PlayerLevel());
}

} // namespace

LevelComplete::LevelComplete() : Window("progression/LevelComplete", ui::Layer::Popup) {
    UIHandler::Register(*this, "Level Complete");
    collectButton.Clicked.Subscribe(this, &LevelComplete::CollectLevelCompleteEpicChest);
}

void LevelComplete::Start() {
    PlayFabController::PFC->LevelCompleteCollected.Subscribe(
        this, &LevelComplete::LevelCompleteCollected);
    chestImage.SetSprite(ResourceRef::IconOf(levelChest));
    newCardsDescriptionText.SetText(ScriptLocalization::new_cards_now_available_in_chests());
}

void LevelComplete::Update() {
    if (bufferedRewards.empty() && GameHandler::GH->loadingComplete) {
        GetBufferedRewards();
    }
}

void LevelComplete::GetBufferedRewards() {
    // A level without an entry in the level rewards never orders a chest.
    if (!GlobalVariables::LevelRewards().contains(PlayerLevel())) {
        return;
    }
    bufferedRewards = StoredChest();
    // Both flags hold back the order, since this runs on every frame for as long as the chest is
    // missing.
    if (bufferedRewards.empty() && !gettingLevelRewards &&
        !PlayFabController::PFC->gettingBufferedRewardsData) {
        gettingLevelRewards = true;
        engine::Find<BuildBufferedRewards>()->levelsToBuild.push_back(PlayerLevel());
    }
}

void LevelComplete::SetLevelCompletePanel() {
    engine::Find<MainScreen>()->mainTopBarCanvas.SetEnabled(false);
    levelCompleteIsActive = true;
    newLevelText.SetText(fmt::format("{} {}", ScriptLocalization::Level(), PlayerLevel() + 1));
    SetEnabled(true);
    // An earlier reveal that is still running would move and show the same nodes.
    StopAllRoutines();
    StartRoutine(Reveal());
}

void LevelComplete::CollectLevelCompleteEpicChest() {
    // The chest is read afresh on the click; if it is still missing, the click does nothing and
    // can be repeated.
    bufferedRewards = StoredChest();
    if (!bufferedRewards.empty()) {
        engine::Find<LootChest>()->SpawnBufferedChest(levelChest, {.levelComplete = true},
                                                      bufferedRewards);
    }
}

void LevelComplete::LevelCompleteCollected() {
    // Copied before the increment below, because PlayerLevel() returns a reference into the save.
    const int finished = PlayerLevel();
    engine::Find<ProcessBufferedRewards>()->Append(PrebuiltKind::Level, finished);
    PlayFabController::PFC->LevelCompleteEvent(finished);
    PlayFabController::PFC->LevelEvent(finished, "Complete", 0, GameHandler::GH->totalTimePlayed);

    SetEnabled(false);
    levelCompleteIsActive = false;
    // Emptying the list makes Update start looking for the chest of the new level.
    bufferedRewards.clear();
    ++PlayerLevel();
    OnLevelUp.Raise();
    engine::Find<MainScreen>()->mainTopBarCanvas.SetEnabled(true);
}

} // namespace game
