/*
 * Opens and closes the achievements window from a trophy button on the main screen, and shows a
 * badge on that button while the one row reports a claimable reward. The button stays hidden until
 * loading is complete and the player's level is high enough; level-ups check it again.
 */
#include "game/progression/achievements/AchievementsHandler.h"

#include "game/core/GameHandler.h"
#include "game/progression/achievements/MagnorAchievement.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/MainScreen.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

/// The first levels belong to the tutorial.
constexpr int opensAtLevel = 3;

} // namespace

AchievementsHandler::AchievementsHandler()
    : Window("progression/Achievements", ui::Layer::Popup),
      trophy(engine::Find<MainScreen>()->mainQuestCanvas.Add<ui::Window>(
          "Trophy", "progression/AchievementsButton", ui::Layer::Bars)) {
    UIHandler::Register(*this, "Achievements");
    AddCloseButton([this] { SetOpen(false); });
    achievementsButton.Clicked.Subscribe(this, [this] { SetOpen(true); });
    achievementsButton.SetActive(false);
    claimBadge.SetActive(false);
    Add<MagnorAchievement>("LifetimeChests", "LifetimeChests")
        .ClaimableChanged.Subscribe(this, [this](bool waits) { claimBadge.SetActive(waits); });
}

void AchievementsHandler::Start() {
    GameHandler::GH->LoadingComplete.Subscribe(this, &AchievementsHandler::RefreshButton);
    LevelComplete::OnLevelUp.Subscribe(this, &AchievementsHandler::RefreshButton);
    // Loading may already be complete by now, and the subscription above would then wait for an
    // event that has passed.
    if (GameHandler::GH->loadingComplete) {
        RefreshButton();
    }
}

void AchievementsHandler::RefreshButton() {
    achievementsButton.SetActive(GameHandler::GH->PlayerSave->PlayerLevel >= opensAtLevel);
}

void AchievementsHandler::SetOpen(bool open) {
    // Opening is refused while another screen holds the shared flag; closing passes, so the flag
    // is released again.
    if (open && GameHandler::GH->IsScreenOccupied) {
        return;
    }
    GameHandler::GH->IsScreenOccupied = open;
    SetEnabled(open);
    open ? AudioPlayer::menuOpenFX() : AudioPlayer::menuCloseFX();
}

} // namespace game
