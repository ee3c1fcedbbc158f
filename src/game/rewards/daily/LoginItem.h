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
    bool IsClaimed() const;
    /// Available and not claimed.
    bool ctaFlag = false;

    /// Raised with what the server has granted.
    engine::EventOf<const Rewards&> Claimed;

protected:
    virtual void SetCard(const Rewards& rewards);
    void Start() override;

    ui::Image& icon = Add<ui::Image>("icon");
    ui::Text& quantityText = Add<ui::Text>("quantityText");

private:
    void OnRewardClaim();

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
