#pragma once

#include "engine/ui/Window.h"
#include "game/rewards/OwedRewards.h"
#include "game/rewards/daily/LoginItem.h"

namespace game {

/// The daily login calendar, its count of days to claim, and the pop-ups that show a claim.
class DailyLoginHandler : public ui::Window {
public:
    DailyLoginHandler();

    void OpenDailys();
    void CloseDailys();
    int DailyLoginCTACount = 0;

protected:
    void Start() override;

private:
    void RefreshDays();
    void SetTimeTillReset();
    void MonitorDailyLoginCTA();
    void OnClaimed(int day, const LoginItem::Rewards& rewards);
    void OpenItemDropsLarge(const LoginItem::Rewards& rewards);

    ui::Text& nextRewardText = Add<ui::Text>("nextRewardText");
    ui::ScrollView& days = Add<ui::ScrollView>("days");
    std::vector<LoginItem*> items;
    /// The game time at which the next calendar day begins.
    double resetTime = 0;

    ui::Window& ItemDropsShorts =
        Add<ui::Window>("ItemDropsShorts", "rewards/daily/ItemDrops", ui::Layer::Popup);
    engine::Node& shortContent = ItemDropsShorts.Add("content");
    ui::Window& ItemDropsLarge =
        Add<ui::Window>("ItemDropsLarge", "rewards/daily/ItemDrops", ui::Layer::Popup);
    engine::Node& ItemDropsLargeContent = ItemDropsLarge.Add("content");
    /// A claimed day's chest, which the server leaves to its tile.
    OwedRewards owedChests{"DailyLoginChests"};
};

} // namespace game
