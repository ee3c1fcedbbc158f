/*
 * Keeps the player's rank in step with net worth. The server's figure arrives through
 * `NetworthRetrieved` into `currentNetworth`, and `NetworthLoop`, run once a second, measures it
 * against the present rank's goal and sets the bars, the ready button, the tutorial and the
 * reminder from it. When the goal is met, a tap opens the rank-up window, collecting spawns the
 * chest, and `CollectNetworthRewardCompleted` then raises the saved rank. The loop does nothing
 * until `BuildRanks` has seen loading complete.
 */
#include "game/progression/networth/Networth.h"

#include "engine/World.h"
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/LocalName.h"
#include "game/progression/networth/NetworthDisplays.h"
#include "game/progression/networth/NetworthTutorial.h"
#include "game/progression/networth/RankCard.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/rewards/BuildBufferedRewards.h"
#include "game/rewards/LootChest.h"
#include "game/shell/TopBar.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

const TitleTable<MagnorClasses::NetworthData> ladder("Networth");

constexpr int tutorialLevel = 3;
constexpr double networthReminderThreshold = 1.3;
constexpr float reminderSeconds = 30;
constexpr int lastRemindedRank = 3;

} // namespace

std::string Networth::TitleOf(int rank) {
    return LocalName(ladder->Titles.value_or(rank, ""));
}

// A rank without a cost reads as 0. `NetworthLoop` asks `IsAtTop` before it divides by the goal or
// compares with it, so a last rank without a cost neither divides by zero nor counts as reached.
double Networth::GoalOf(int rank) {
    return ParseScaleText(ladder->Costs.value_or(rank, "0"));
}

int Networth::Rank() {
    return GameHandler::GH->PlayerSave->NetworthLevel;
}

std::string Networth::GetChestType() {
    return ChestIdOfWord(ladder->Rewards.value_or(Rank(), ""));
}

std::string Networth::GetChestImageName() {
    return ChestSprite(ChestTypeOf(GetChestType()));
}

void Networth::Start() {
    PlayFabController::PFC->NetworthRetrieved.Subscribe(
        this, [this](double networth, bool) { currentNetworth = networth; });
    PlayFabController::PFC->GetPlayerNetworth(true);
    GameHandler::GH->AddReminderPopup(*reminder);
    StartRoutine(BuildReward());
    Every(1, [this] { NetworthLoop(); });
}

engine::Routine Networth::BuildRanks() {
    while (!GameHandler::GH->loadingComplete) {
        co_await engine::NextFrame{};
    }
    if (std::exchange(ranksBuilt, true)) {
        co_return;
    }
    if (cardsWanted) {
        MakeRankCards();
    }
}

// The window and the ranks can be ready in either order. Called too early, this just leaves
// `cardsWanted` set, and `BuildRanks` calls it again; the child count keeps a later call from
// adding a second set. Cards start at rank 1, so ten titles give Rank1 to Rank9.
void Networth::MakeRankCards() {
    cardsWanted = true;
    if (!ranksBuilt || rankList.ChildCount() > 0) {
        return;
    }
    for (int rank = 1; rank < std::ssize(ladder->Titles); ++rank) {
        rankList.Add<RankCard>(fmt::format("Rank{}", rank), rank);
    }
}

void Networth::NetworthLoop() {
    if (!ranksBuilt) {
        return;
    }
    const double goal = GoalOf(Rank());
    const float netProgress = IsAtTop() ? 1 : static_cast<float>(currentNetworth / goal);
    isReady = !IsAtTop() && currentNetworth >= goal;
    // Stays set once true, so from the first goal reached `CollectNetworthUpgrade` no longer reads
    // `rewardsList`.
    onDemandChest = onDemandChest || isReady;
    progressBar.SetValue(netProgress);
    readyButton.SetActive(isReady);

    TopBar& topBar = *engine::Find<TopBar>();
    topBar.networthProgress.SetValue(netProgress);
    topBar.networthCTA.SetActive(isReady && UIHandler::UIH->CurrentOpenWindow == "Main" &&
                                 topBar.networthButton.IsInteractable());
    if (isReady && Rank() == 0 && GameHandler::GH->PlayerSave->PlayerLevel >= tutorialLevel) {
        tutorial.Begin();
    }
    CheckReminder(goal);
    if (IsEnabled()) {
        SetNetworthFields();
    }
}

// With a goal of 200 the timer runs from a net worth of 260. At 60 frames a second each pass adds
// 1/60, so 30 takes about 1800 passes. The timer isn't set back when the rank rises, and
// `reminderHasRun` lets the reminder show just once.
void Networth::CheckReminder(double goal) {
    if (currentNetworth >= goal * networthReminderThreshold) {
        // One frame's time for each second: the reminder takes some half an hour.
        reminderTimer += engine::DeltaTime();
        if (reminderTimer > reminderSeconds && !reminderHasRun && Rank() >= 1 &&
            Rank() <= lastRemindedRank) {
            reminder->SetActive(true);
            reminderHasRun = true;
        }
    }
}

void Networth::ActivateNetworthUpgrade() {
    if (isReady) {
        engine::Log("NETWORTH - Activate Networth Upgrade Tapped");
        rankUp.Open(Rank(), GetChestImageName());
    }
}

void Networth::CollectNetworthUpgrade() {
    rankUp.Close();
    LootChest& chests = *engine::Find<LootChest>();
    if (onDemandChest) {
        // The rank rises only after the chest has been opened, so the chest and its id belong to
        // the rank being left: leaving rank 2 gives "networth-2".
        chests.SpawnCloudChest(GetChestType(), {.isNetworth = true,
                                                .spinWheel = true,
                                                .openingId = fmt::format("networth-{}", Rank())});
    } else {
        chests.SpawnBufferedChest(GetChestType(), {.isNetworth = true}, rewardsList);
    }
}

// With a net worth of 260, a goal of 200 behind and one of 500 ahead, `isReady` turns false in the
// same call that raises the rank, not at the next second's pass.
engine::Routine Networth::CollectNetworthRewardCompleted() {
    ++GameHandler::GH->PlayerSave->NetworthLevel;
    PlayFabController::PFC->Log(LogPriority::Low, "Networth setting CTA false");
    // At once, or the goal just left behind would pay for the next rank too.
    NetworthLoop();
    SetNetworthRank();
    co_await engine::NextFrame{};
    PlayFabController::PFC->SetUserData(false);
}

engine::Routine Networth::BuildReward() {
    if (!engine::Find<QuestHandler>()->questRewardsChecked) {
        co_await engine::NextFrame{};
    }
    while (!ValidateReward()) {
        // Shared with the callback, so the flag lasts as long as either side needs it. Whatever
        // the callback is told, the loop then waits a second, looks for stored rewards again and
        // asks anew if there are none.
        const auto done = std::make_shared<bool>(false);
        engine::Find<BuildBufferedRewards>()->CloudBuildBufferedNetworth(
            Rank(), this, [done](bool) { *done = true; });
        while (!*done) {
            co_await engine::NextFrame{};
        }
        co_await engine::Seconds{1};
    }
}

bool Networth::ValidateReward() {
    rewardsList = StoredRewardLines({PrebuiltKind::Networth, Rank()}, 0);
    return !rewardsList.empty();
}

// An answer without a result ends the matter. Any other is logged and has the read-only data
// fetched again, even when its text is empty.
void Networth::CloudRedeemNetworthReward() {
    const auto answered = [](const platform::FunctionResult& answer) {
        if (!answer.HasResult()) {
            return;
        }
        const std::string result = answer.result.value("Result", "");
        PlayFabController::PFC->Log(LogPriority::Low,
                                    result.empty() ? "Networth redemption returned no result."
                                                   : "Redeem Networth Result: " + result);
        PlayFabController::PFC->GetPlayerReadOnlyData();
    };
    const auto failed = [](const platform::BackendError& error) {
        PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error), "Redeem Networth");
        PlayFabController::PFC->Log(LogPriority::Critial, error.Report());
    };
    PlayFabController::PFC->CallFunction(this, "RedeemNetworth", nullptr, answered, failed);
}

} // namespace game
