#include "game/social/LeaderboardTutorial.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/PlayerSave.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/TopBar.h"
#include "game/shell/UIHandler.h"
#include "game/social/Leaderboard.h"

namespace game {
namespace {

constexpr const char* completeKey = "LeaderboardFTUEComplete";
constexpr int firstLevel = 5;
constexpr size_t shortestName = 4;
constexpr float settleTime = 3;
constexpr float questsCollected = 2;

MagnorClasses::PlayerSave& Save() {
    return *GameHandler::GH->PlayerSave;
}

/// Only a player without a name of their own, who has not finished it before.
bool ShouldArm() {
    return Save().PlayerLevel >= firstLevel &&
           PlayFabController::PFC->displayName.size() < shortestName &&
           !Save().RuntimeVariables.contains(completeKey);
}

void Show(TutorialOverlay& overlay) {
    AudioPlayer::FTUEFX();
    overlay.SetActive(true);
}

} // namespace

LeaderboardTutorial::LeaderboardTutorial(Leaderboard& leaderboard, ui::Button& rankingButton)
    : one(Add<TutorialOverlay>("leaderboardFTUEOne", "Main")),
      two(Add<TutorialOverlay>("leaderboardFTUETwo", "Networth")),
      three(Add<TutorialOverlay>("leaderboardFTUEThree", "Leaderboards")),
      four(Add<TutorialOverlay>("leaderboardFTUEFour", "Networth Rewards")) {
    one.PointAt([] { return &engine::Find<TopBar>()->networthButton; });
    two.PointAt([&rankingButton] { return &rankingButton; });
    three.PointAt([&leaderboard] { return &leaderboard.PreviewButton(); });
    four.AddOkayButton([this] { CloseFTUEStepFour(); });
}

void LeaderboardTutorial::Start() {
    watch = StartRoutine(Watch());
    if (const auto& quests = engine::Find<QuestHandler>(); quests && UIHandler::UIH) {
        UIHandler::UIH->WindowChanged.Subscribe(this, [this] { watch.Wake(); });
        quests->LevelProgressChanged.Subscribe(this, [this] { watch.Wake(); });
        wokenByChanges = true;
    }
}

bool LeaderboardTutorial::AwaitsWindow(std::string_view window) const {
    return (!stepOne && window == "Main") || (stepOne && !stepTwo && window == "Networth") ||
           (stepTwo && !stepThree && (window == "Leaderboards" || window == "Name Change")) ||
           (stepThree && window == "Networth Rewards");
}

engine::Routine LeaderboardTutorial::Watch() {
    // The save and the name are known once the main screen has settled.
    while (GameHandler::GH->sessionTimer <= settleTime) {
        co_await engine::NextFrame{};
    }
    ftueActive = ShouldArm();
    while (ftueActive) {
        const std::string_view window = UIHandler::UIH->CurrentOpenWindow;
        const auto& progress = engine::Find<QuestHandler>()->levelProgress;
        if (GameHandler::GH->sessionTimer > settleTime && (window == "Main" || stepOne) &&
            Save().PlayerLevel >= firstLevel && progress[0] >= questsCollected) {
            RunSteps(window);
        }
        // The steps act only in the window that each waits for, and only once the level's
        // quests are collected; a change of either wakes the watch. Until then a player at a
        // step, as a player without a name is at the first for a long time, costs the frames
        // nothing.
        if (wokenByChanges && ftueActive &&
            (!AwaitsWindow(window) || progress[0] < questsCollected)) {
            co_await engine::UntilWoken{};
        } else {
            co_await engine::NextFrame{};
        }
    }
}

void LeaderboardTutorial::RunSteps(std::string_view window) {
    if (!one.IsActive() && window == "Main" && !stepOne && !stepTwo) {
        Show(one);
        stepOne = true;
        PlayFabController::PFC->FTUEEvent("LeaderboardRewardsStart");
    }
    if (stepOne && !stepTwo && window == "Networth" && one.IsActive()) {
        one.SetActive(false);
        Show(two);
        stepTwo = true;
    }
    if (stepTwo && !stepThree && (window == "Leaderboards" || window == "Name Change")) {
        two.SetActive(false);
        if (window == "Leaderboards") {
            Show(three);
            stepThree = true;
        }
    }
    if (stepThree && window == "Networth Rewards") {
        three.SetActive(false);
        Show(four);
        ftueActive = false;
    }
}

void LeaderboardTutorial::CloseFTUEStepFour() {
    Save().RuntimeVariables[completeKey] = "true";
    ftueActive = false;
    four.SetActive(false);
    PlayFabController::PFC->FTUEEvent("LeaderboardRewardsEnd");
}

} // namespace game
