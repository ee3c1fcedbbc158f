#pragma once

#include "engine/ui/Widgets.h"
#include "game/rewards/daily/DailyLoginData.h"

namespace game {

class CloudReward;

/// One day of the calendar. It stays available from its date until it is claimed.
class LoginItem : public engine::Component {
public:
    using Rewards = std::vector<MagnorClasses::DailyLoginReward>;

    explicit LoginItem(int day);

    const int DayNumber;
    void SetState();
    bool IsClaimed() const { return IsClaimed(DayNumber); }
    static bool IsClaimed(int day);
    /// Available and not claimed, as `SetState` finds it now.
    static bool IsDue(int day);
    /// Available and not claimed.
    bool ctaFlag = false;
    /// For a tile made after the load: shows its rewards, and the state that the calendar kept
    /// for its day, as its start would have shown them.
    void ShowAsKept(bool due);

    /// Raised with what the server has granted.
    engine::EventOf<const Rewards&> Claimed;

protected:
    virtual void SetCard(const Rewards& rewards);
    void Start() override;

    ui::Image& icon = Add<ui::Image>("icon");
    ui::Text& quantityText = Add<ui::Text>("quantityText");

private:
    void ShowRewards();
    void ShowState(bool due);
    void OnRewardClaim();
    /// Shown already by `ShowAsKept`, which its start leaves as it is.
    bool shownAsKept = false;

    ui::Text& dayText = Add<ui::Text>("dayText");
    ui::Button& ClaimButton = Add<ui::Button>("ClaimButton");
    ui::Image& Loading = Add<ui::Image>("Loading");
    ui::Image& Check = Add<ui::Image>("Check", "icons/check");
};

/// A day with a chest, and its other rewards beside that.
class LoginItemLarge : public LoginItem {
public:
    explicit LoginItemLarge(int day);

protected:
    void SetCard(const Rewards& rewards) override;

private:
    engine::Node& content = Add("content");
    std::string currentChestType;
};

/// Adds the tile that suits a reward to a list.
CloudReward& AddLoginRewardTile(engine::Node& list, const MagnorClasses::DailyLoginReward& reward);

} // namespace game
