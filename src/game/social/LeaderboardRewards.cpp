/*
 * The player's rank is read at the start and then about every minute, and each answer goes through
 * BuildBreakpoints, which works out the tiers from the catalog, the rank and the saved claims and
 * then tells the views. The first opening of the window builds the rows; after that RefreshHeaders
 * only changes their check marks and buttons. A claim runs from ClaimReward through
 * CollectRewardAPICall, with its retries, to Granted, which saves the claim and rebuilds the
 * tiers. The waiting flag and the purchase blocker stay on along that whole path, so a second
 * claim cannot start meanwhile.
 */
#include "game/social/LeaderboardRewards.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/MoneyFormat.h"
#include "game/core/PlayerSave.h"
#include "game/core/screens/RewardList.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"
#include "game/shop/IAPManager.h"
#include "game/social/SocialTexts.h"
#include "platform/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float refreshTime = 60;
constexpr int mostRetries = 3;

struct Group {
    const char* name;
    const char* item; ///< Counted in the bundle's items; else `currency`.
    const char* currency;
};

// Each entry fills either the item or the currency, and the currency is looked up only when the
// item is null. The name serves both as the node's name and as its icon trait.
constexpr Group groups[] = {
    {"diamonds", nullptr, "DM"},
    {"cash", nullptr, "CS"},
    {"research", nullptr, "RS"},
    {"timeTravel1h", "timeTravel1h", nullptr},
    {"timeTravel4h", "timeTravel4h", nullptr},
    {"timeTravel24h", "timeTravel24h", nullptr},
    {"legendary_chest", "legendary_chest", nullptr},
    {"epic_chest", "epic_chest", nullptr},
};

} // namespace

RankRewardRow::RankRewardRow(const RankTier& tier) : thisRank(tier.breakpoint) {
    SetTrait("rank", thisRank);
    Add<ui::Text>("rankText", RankTierTitle(thisRank));
    // An item without a bundle counts as an empty one, so its row has a title and no contents.
    const platform::Bundle bundle = tier.item->bundle.value_or(platform::Bundle{});
    engine::Node& contents = Add("contents");
    for (const Group& group : groups) {
        // Items are counted by how often their id occurs, so "epic_chest" listed twice gives 2.
        // Currencies carry their amount, and a missing one gives 0, which adds no text.
        const int amount = group.item
                               ? static_cast<int>(std::ranges::count(bundle.items, group.item))
                               : bundle.currencies.value_or(group.currency, 0);
        if (amount > 0) {
            contents.Add<ui::Text>(group.name, "x" + MoneyFormat::FormatNumber(amount))
                .SetTrait("icon", group.name);
        }
    }
    ShowState(false, false);
}

void RankRewardRow::ShowState(bool claimed, bool available) {
    checkMark.SetActive(claimed);
    claimButton.SetActive(available && !claimed);
}

LeaderboardRewards::LeaderboardRewards() : Window("social/RankRewards", ui::Layer::Screen) {
    UIHandler::Register(*this, "Leaderboard Rewards");
    AddCloseButton([this] { CloseLeaderboardRewards(); });
}

void LeaderboardRewards::Start() {
    GetLeaderboardPosition();
}

void LeaderboardRewards::Update() {
    loopTimer += engine::DeltaTime();
    if (loopTimer > refreshTime) {
        loopTimer = 0;
        GetLeaderboardPosition();
    }
}

// A failed read is only logged, and the tiers stay as they were until a later read succeeds.
void LeaderboardRewards::GetLeaderboardPosition() {
    PlayFabController& gateway = *PlayFabController::PFC;
    gateway.GetNetworthLeaderboardPosition(
        this,
        [this] {
            // The gateway keeps its last rank when the rows leave the player out.
            if (const int rank = PlayFabController::PFC->networthRank; rank > 0) {
                playerNetworthRank = rank;
            }
            BuildBreakpoints();
        },
        [](const platform::BackendError& error) {
            PlayFabController::PFC->Log(LogPriority::Critial,
                                        "Leaderboard reward error: " + error.DetailsText());
        });
}

void LeaderboardRewards::BuildBreakpoints() {
    MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
    // BuildRankTiers gets this copy of the two saved fields, and what it leaves in them is written
    // back before the views hear of the new tiers.
    RankClaims claims{save.HighestNetworthLeaderboardRankClaimed,
                      save.NetworthRewardsFirstEligible};
    tiers = BuildRankTiers(PlayFabController::PFC->CatalogItems(), playerNetworthRank, claims);
    save.HighestNetworthLeaderboardRankClaimed = claims.highestClaimed;
    save.NetworthRewardsFirstEligible = claims.firstEligible;
    breakpointsBuilt = true;
    if (rewardsScreenBuilt) {
        RefreshHeaders();
    }
    TiersChanged.Raise();
}

void LeaderboardRewards::OpenLeaderboardRewards() {
    if (!rewardsScreenBuilt) {
        for (const RankTier& tier : tiers.all) {
            // The handler keeps the rank by value, because the rows outlive the tier they were
            // made from: the next build replaces the lists.
            rewardList.Add<RankRewardRow>(fmt::format("Tier {}", tier.breakpoint), tier)
                .claimButton.Clicked.Subscribe(
                    this, [this, rank = tier.breakpoint] { ClaimReward(rank); });
        }
        rewardsScreenBuilt = true;
    }
    SetEnabled(true);
    AudioPlayer::menuOpenFX();
    RefreshHeaders();
    UIHandler::UIH->MainCanvasToggle(false);
}

void LeaderboardRewards::CloseLeaderboardRewards() {
    SetEnabled(false);
    UIHandler::UIH->MainCanvasToggle(true);
}

void LeaderboardRewards::RefreshHeaders() {
    const int highest = GameHandler::GH->PlayerSave->HighestNetworthLeaderboardRankClaimed;
    // A lower breakpoint is a better rank, and the last claimable tier is taken as the worst. If
    // 10 and 50 are claimable, with 50 last, only row 50 offers its button. If the highest claimed
    // is 100, the rows from 100 upwards have the check mark. The 0 stands for nothing to claim.
    const int worstClaimable = tiers.claimable.empty() ? 0 : tiers.claimable.back().breakpoint;
    for (int index = 0; index < rewardList.ChildCount(); ++index) {
        if (auto* row = dynamic_cast<RankRewardRow*>(&rewardList.Child(index))) {
            row->ShowState(row->thisRank >= highest, row->thisRank == worstClaimable);
            if (row->thisRank == worstClaimable) {
                rewardList.ScrollTo(*row);
            }
        }
    }
}

void LeaderboardRewards::ClaimReward(int rank) {
    // Looked up again at the click, since the tier may have left the claimable list after the row
    // was drawn; the click then does nothing.
    const auto tier = std::ranges::find(tiers.claimable, rank, &RankTier::breakpoint);
    if (tier == tiers.claimable.end() || waitingForServer) {
        return;
    }
    waitingForServer = true;
    engine::Find<IAPManager>()->processingPurchaseBlocker.SetEnabled(true);
    CollectRewardAPICall(*tier, false);
}

/// A refusal is a failure like a lost answer; the server grants a tier once however often it is
/// asked, so a retry after a lost answer is safe.
void LeaderboardRewards::CollectRewardAPICall(const RankTier& tier, bool resent) {
    // The tier is captured as a copy, because a rank read that returns during the wait rebuilds
    // the lists it came from. A retry keeps the waiting flag and the blocker on, and only giving
    // up releases them.
    const auto failed = [this, tier](const std::string& report) {
        const bool retry = retries < mostRetries;
        retries += retry ? 1 : 0;
        PlayFabController::PFC->SendErrorToDiscord(
            fmt::format("CollectLeaderboardReward failed, retry # {}\n{}", retries, report),
            "Leaderboard Retries");
        if (retry) {
            CollectRewardAPICall(tier, true);
            return;
        }
        waitingForServer = false;
        engine::Find<IAPManager>()->processingPurchaseBlocker.SetEnabled(false);
    };
    PlayFabController::PFC->CallFunction(
        this, "CollectLeaderboardReward", {{"itemId", tier.item->itemId}},
        [this, tier, failed, resent](const platform::FunctionResult& answer) {
            if (!answer.Succeeded()) {
                failed(answer.error ? answer.error->message : answer.Message());
                return;
            }
            // A tier granted before, whose answer was lost on the way, shows its rewards again
            // only to the player who is still waiting for them.
            const bool granted = answer.result.value("Granted", false) || resent;
            // Called even when there is nothing to show, so that the save and the tiers still take
            // in the claim.
            Granted(tier, granted);
        },
        [failed](const platform::BackendError& error) { failed(FormatApiError(error)); });
}

void LeaderboardRewards::Granted(const RankTier& tier, bool show) {
    waitingForServer = false;
    engine::Find<IAPManager>()->processingPurchaseBlocker.SetEnabled(false);
    PlayFabController::PFC->GetPlayerInventory();
    // Has to be set before BuildBreakpoints, which reads the claims from the save. The tier is the
    // callback's own copy, so it is still valid below after the lists have been replaced.
    GameHandler::GH->PlayerSave->HighestNetworthLeaderboardRankClaimed = tier.breakpoint;
    BuildBreakpoints();
    if (!show) {
        return;
    }
    RewardList& list = *engine::Find<RewardList>();
    list.multiPurposeDescriptionText.SetLiteral(
        platform::Translate("SocialRankRewardEnjoy", {{"tier", RankTierTitle(tier.breakpoint)}}));
    list.DisplayRewardsFromCatalog(*tier.item);
}

} // namespace game
