/*
 * Runs the daily login calendar: it keeps a state for each day, counts the days to claim for the
 * bottom bar and shows what a claim brought. Large days have tiles from the start; a small day's
 * state lives in due until its tile is made, and IsDue reads whichever exists. A timer refreshes
 * the count and notices the start of a new day. A tile's Claimed event leads to OnClaimed, which
 * records chests as owed before the pop-up shows them, so that they can be shown again at the next
 * opening.
 */
#include "game/rewards/daily/DailyLoginHandler.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Cards.h"
#include "game/core/GameHandler.h"
#include "game/rewards/tiles/CloudReward.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/BottomBarController.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

namespace game {
namespace {

constexpr double monitorInterval = 0.25;
constexpr double secondsShownBelow = 900;

} // namespace

DailyLoginHandler::DailyLoginHandler() : Window("rewards/daily/DailyLogin", ui::Layer::Screen) {
    UIHandler::Register(*this, "Daily");
    AddCloseButton([this] { CloseDailys(); });
    ItemDropsShorts.AddCloseButton([this] { ItemDropsShorts.SetEnabled(false); });
    ItemDropsLarge.AddCloseButton([this] { ItemDropsLarge.SetEnabled(false); });
    ItemDropsLarge.SetTrait("collectable", engine::Trait(true));
    for (int day = 1; day <= calendarDays; ++day) {
        if (IsLargeDay(day)) {
            LoginItem& item = days.Add<LoginItemLarge>("Day" + std::to_string(day), day);
            item.Claimed.Subscribe(this,
                                   [this, day](const auto& rewards) { OnClaimed(day, rewards); });
            // Days count from 1 and the arrays from 0, so day 7 is kept at index 6.
            items[static_cast<size_t>(day - 1)] = &item;
        }
    }
    MakeContentsWhenEnabled([this] { MakeSmallDays(); });
}

void DailyLoginHandler::MakeSmallDays() {
    for (int day = 1; day <= calendarDays; ++day) {
        const auto index = static_cast<size_t>(day - 1);
        if (!items[index]) {
            LoginItem& item = days.Add<LoginItem>("Day" + std::to_string(day), day);
            // The large tiles are already in the list, so a new one would land behind them. Going
            // up from day 1, each tile moves to its place with the earlier days already in theirs.
            item.SetSiblingIndex(day - 1);
            item.Claimed.Subscribe(this,
                                   [this, day](const auto& rewards) { OnClaimed(day, rewards); });
            // The tile takes over the state kept so far, so the count does not change because the
            // calendar was opened.
            item.ShowAsKept(due[index]);
            items[index] = &item;
        }
    }
}

void DailyLoginHandler::Start() {
    // Each day without a tile finds its state as a tile finds it at its start.
    for (size_t index = 0; index < items.size(); ++index) {
        if (!items[index]) {
            due[index] = LoginItem::IsDue(static_cast<int>(index) + 1);
        }
    }
    SetTimeTillReset();
    Every(monitorInterval, [this] { MonitorDailyLoginCTA(); });
    // After time away the end of the day and the days' states may both be out of date.
    GameHandler::GH->TimeAwayPassed.Subscribe(this, [this](double) {
        SetTimeTillReset();
        RefreshDays();
    });
}

void DailyLoginHandler::OpenDailys() {
    UIHandler::UIH->MainCanvasToggle(false);
    AudioPlayer::menuOpenFX();
    // Must come before the search below, which follows the pointer of each day.
    SetEnabled(true);
    RefreshDays();
    MonitorDailyLoginCTA();
    // Every day has its tile once the calendar is enabled.
    if (const auto next = std::ranges::find_if_not(
            items, [](const LoginItem* item) { return item->IsClaimed(); });
        next != items.end()) {
        days.ScrollTo(**next);
    }
    // With no new rewards this shows just the chests still owed from earlier claims.
    OpenItemDropsLarge({});
}

void DailyLoginHandler::CloseDailys() {
    AudioPlayer::menuCloseFX();
    SetEnabled(false);
    UIHandler::UIH->MainCanvasToggle(true);
}

void DailyLoginHandler::RefreshDays() {
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index]) {
            items[index]->SetState();
        } else {
            due[index] = LoginItem::IsDue(static_cast<int>(index) + 1);
        }
    }
}

void DailyLoginHandler::SetTimeTillReset() {
    const engine::DateTime now = GameHandler::GH->timeNowUTC;
    // With an offset of 5, a day begins at 05:00. At 03:00 the next one is 2 hours off, or 7200
    // seconds; at 06:00 today's has passed, so the one of tomorrow counts, 82800 seconds off.
    const auto boundary =
        now.Date().AddHours(PlayFabController::PFC->_CatalogSettings->DailyLoginUTCOffset);
    resetTime = engine::GameTime() +
                ((now < boundary ? boundary : boundary.AddDays(1)) - now).TotalSeconds();
}

void DailyLoginHandler::MonitorDailyLoginCTA() {
    if (engine::GameTime() >= resetTime) {
        // The copy of the server's time stands still between saves, so it is fetched for the new
        // day.
        resetTime += 86400;
        GameHandler::GH->GetServerTime(false);
        // The days are compared with the server's time, so the refresh leaves two seconds for the
        // fetch.
        After(2, [this] { RefreshDays(); });
    }
    DailyLoginCTACount = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        DailyLoginCTACount += IsDue(index);
    }
    BottomBarController::ShowCount(engine::Find<BottomBarController>()->bottomDailyCTA,
                                   DailyLoginCTACount);
    // The count above is needed while the calendar is closed, the rest is not. The check also
    // guards the search through items below, as a small day may have no tile until the calendar
    // has been enabled.
    if (!IsEnabled()) {
        return;
    }
    // Closes the pop-up once its last tile is gone.
    if (ItemDropsLargeContent.ChildCount() == 0) {
        ItemDropsLarge.SetEnabled(false);
    }
    const auto left = static_cast<float>(resetTime - engine::GameTime());
    nextRewardText.SetText(
        std::ranges::all_of(items, [](const LoginItem* item) { return item->IsClaimed(); })
            ? "<color=#00D922>" + ScriptLocalization::Daily_Rewards_Complete()
            : platform::Translate("Next Reward In",
                                  {{"time", FormatTimeLeftText(left, left < secondsShownBelow)}}));
}

void DailyLoginHandler::OnClaimed(int day, const LoginItem::Rewards& rewards) {
    if (IsLargeDay(day)) {
        RewardLines owed = owedChests.Lines();
        for (const auto& reward : rewards) {
            if (IsChestId(reward.ItemName)) {
                owed.push_back({reward.ItemName, reward.Rarity, "1"});
            }
        }
        // Must come before the pop-up is filled, which takes its chests from this list and not
        // from the rewards.
        owedChests.Replace(owed);
        OpenItemDropsLarge(rewards);
    } else if (rewards.size() > 1 || (!rewards.empty() && FindCard(rewards.front().ItemName))) {
        shortContent.DestroyChildren();
        for (const auto& reward : rewards) {
            AddLoginRewardTile(shortContent, reward).displayOnly = true;
        }
        ItemDropsShorts.SetEnabled(true);
    }
}

/// Shows the rewards with every chest that is still owed; with none of either it stays closed.
void DailyLoginHandler::OpenItemDropsLarge(const LoginItem::Rewards& rewards) {
    ItemDropsLargeContent.DestroyChildren();
    for (const DisplayRewardModel& chest : owedChests.Lines()) {
        CloudReward& tile =
            AddLoginRewardTile(ItemDropsLargeContent, {chest.rewardType, 1, chest.rarity});
        // The chest is captured by copy, as the click comes long after the loop has ended.
        tile.button.Clicked.Subscribe(this, [this, chest] { owedChests.Settle(chest.rewardType); });
    }
    for (const auto& reward : rewards) {
        // Chests of this claim are already among the owed ones and would appear twice.
        if (!IsChestId(reward.ItemName)) {
            AddLoginRewardTile(ItemDropsLargeContent, reward);
        }
    }
    ItemDropsLarge.SetEnabled(ItemDropsLargeContent.ChildCount() > 0);
}

} // namespace game
