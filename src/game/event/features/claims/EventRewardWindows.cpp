#include "engine/World.h"
#include "game/cards/CardHandler.h"
#include "game/core/GameHandler.h"
#include "game/event/features/claims/EventRewardsHandler.h"
#include "game/exportevent/ExportEvent.h"
#include "game/rewards/tiles/CloudCardReward.h"
#include "game/shell/MainScreen.h"

namespace game {
namespace {

using namespace EventClaims;

/// From this many tiles on the large window opens.
constexpr std::size_t largeWindowTiles = 5;

bool IsCard(const std::string& itemId) {
    return CardHandler::IsCardProduction(itemId) || CardHandler::IsCardInvestment(itemId) ||
           CardHandler::IsCardBuilding(itemId) || CardHandler::IsCardGlobal(itemId);
}

void ShowTopBar(bool shown) {
    if (auto screen = engine::Find<MainScreen>()) {
        screen->mainTopBarCanvas.SetEnabled(shown);
    }
}

} // namespace

void EventRewardsHandler::OpenItemDrops(const std::vector<EventRewardInfo>& rewards,
                                        const std::string& storedKey, bool unclaimed) {
    spawningLargeDrops = true;
    dropsDescription.SetActive(!unclaimed);
    dropsDescription.SetText("");
    seasonalRewardClaimCanvas.SetEnabled(true);
    seasonalRewardClaimCanvas.SetTrait("large", engine::Trait(rewards.size() >= largeWindowTiles));
    ShowTopBar(false);
    dropsPanel.DestroyChildren();
    for (const EventRewardInfo& reward : rewards) {
        CloudReward& tile = IsCard(reward.ItemName)
                                ? dropsPanel.Add<CloudCardReward>("Reward " + reward.ItemName)
                                : dropsPanel.Add<CloudReward>("Reward " + reward.ItemName);
        tile.Set(reward.ItemName, reward.Quantity, reward.Rarity);
        const std::string itemName = reward.ItemName;
        tile.Collected.Subscribe(
            this, [storedKey, itemName] { RemoveFromStoredList(storedKey, itemName); });
    }
    spawningLargeDrops = false;
    seasonalRewardClaimLoading.SetActive(false);
}

void EventRewardsHandler::CloseSeasonalClaim() {
    seasonalRewardClaimCanvas.SetEnabled(false);
    dropsPanel.DestroyChildren();
    ShowTopBar(true);
}

/// The window closes in the frame after its last tile was collected, unless the export event's
/// seasonal claim holds the shared window.
void EventRewardsHandler::Update() {
    const bool seasonal = exportEvent && exportEvent->claimingSeasonal;
    if (seasonalRewardClaimCanvas.IsEnabled() && !spawningLargeDrops && !seasonal &&
        dropsPanel.ChildCount() == 0) {
        CloseSeasonalClaim();
    }
}

/// The lists of earlier claims whose tiles were not all collected come back at the start; the
/// rank list takes the progress list's place, which comes back the time after.
engine::Routine EventRewardsHandler::CheckForUnclaimedRewards() {
    while (!GameHandler::GH || !GameHandler::GH->loadingComplete) {
        co_await engine::NextFrame{};
    }
    for (const char* key : {progressListKey, rankListKey}) {
        const std::vector<EventRewardInfo> list = StoredList(key);
        if (!list.empty()) {
            OpenItemDrops(list, key, true);
        }
    }
}

} // namespace game
