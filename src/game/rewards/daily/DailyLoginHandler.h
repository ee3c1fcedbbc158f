#pragma once

#include "engine/ui/Window.h"
#include "game/rewards/OwedRewards.h"
#include "game/rewards/daily/LoginItem.h"

#include <array>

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
    /// The small days' tiles, which nothing shows or reads while the calendar is closed; the
    /// large days' are made with it, as their rewards' tiles play their sound as they start.
    void MakeSmallDays();
    bool IsDue(size_t index) const { return items[index] ? items[index]->ctaFlag : due[index]; }
    void SetTimeTillReset();
    void MonitorDailyLoginCTA();
    void OnClaimed(int day, const LoginItem::Rewards& rewards);
    void OpenItemDropsLarge(const LoginItem::Rewards& rewards);

    ui::Text& nextRewardText = Add<ui::Text>("nextRewardText");
    ui::ScrollView& days = Add<ui::ScrollView>("days");
    /// Each day's tile, or none for a day not made yet.
    std::array<LoginItem*, calendarDays> items{};
    /// Whether each day without a tile is available and not claimed, kept as its tile would keep
    /// it.
    std::array<bool, calendarDays> due{};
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
