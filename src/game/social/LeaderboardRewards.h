#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"
#include "game/social/RankTiers.h"

namespace game {

/// One tier in the rank-reward window: its rank, what it holds, and its claim button.
class RankRewardRow : public engine::Node {
public:
    RankRewardRow(const RankTier& tier);

    /// Claimed shows the check mark, available the claim button, neither hides both.
    void ShowState(bool claimed, bool available);

    int thisRank;
    ui::Button& claimButton = Add<ui::Button>("claimButton");

private:
    ui::Widget& checkMark = Add<ui::Widget>("checkMark");
};

/// Knows the player's net-worth rank, which tiers of rank rewards can be claimed, and claims them
/// one at a time from the worst reached to the best. Also the window that lists them.
class LeaderboardRewards : public ui::Window {
public:
    LeaderboardRewards();

    /// Position + 1 on the net-worth board; 0 until known.
    int playerNetworthRank = 0;
    bool breakpointsBuilt = false;
    RankTierLists tiers;

    /// Reads the rank and rebuilds the tiers.
    void GetLeaderboardPosition();
    void BuildBreakpoints();
    void OpenLeaderboardRewards();
    void CloseLeaderboardRewards();
    void RefreshHeaders();
    void ClaimReward(int rank);

    /// Raised after every build, for the views.
    engine::Event TiersChanged;

protected:
    void Start() override;
    void Update() override;

private:
    void CollectRewardAPICall(const RankTier& tier, bool resent);
    void Granted(const RankTier& tier, bool show);

    ui::ScrollView& rewardList = Add<ui::ScrollView>("rewardList");
    bool rewardsScreenBuilt = false;
    bool waitingForServer = false;
    int retries = 0;
    float loopTimer = 0;
};

} // namespace game
