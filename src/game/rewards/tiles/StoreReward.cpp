/*
 * Draws a line of an offer or purchase and, if it is active, takes it on a tap. Start picks the
 * name and, for diamonds, a picture by amount before SetReward draws them. The tap settles the
 * owed entry, then spawns the chest if the kind is one, and destroys the tile.
 */
#include "game/rewards/tiles/StoreReward.h"

#include "game/backend/PlayFabController.h"
#include "game/core/LocalName.h"
#include "game/core/ResourceRef.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/OwedRewards.h"
#include "game/rewards/PurchasedChest.h"
#include "game/rewards/RewardLook.h"

namespace game {
namespace {

constexpr const char* activePurchasesKey = "ActivePurchases";

struct DiamondLook {
    double from;
    const char* icon;
    const char* name;
};

// Sorted by rising amount, because the loop in Start lets the last match win: 300 diamonds match 0
// and 250 but not 1000, and so show the Diamond Bundle.
constexpr DiamondLook diamondLooks[]{{0, "diamondssmall", "Diamond Pack"},
                                     {250, "diamondsmedium", "Diamond Bundle"},
                                     {1000, "diamondslarge", "Diamond Chest"}};

// Tries the card class first, then the catalog's display name, then LootChest's own name for the
// kind.
std::string StoreName(const std::string& rewardType) {
    std::string name = CardClassName(rewardType);
    if (!name.empty()) {
        return name;
    }
    // The currencies are no catalog items.
    const platform::CatalogItem* item = PlayFabController::PFC->FindCatalogItem(rewardType);
    return LocalName(item ? item->displayName : LootChest::GetRewardName(rewardType));
}

/// Uses up a chest of the inventory if there is one. Either way it is kept until it opens.
ChestSource PaidChest(const std::string& chestId) {
    // An instance that failed to open belongs to the tile that was tapped for it.
    for (const platform::ItemInstance& item : PlayFabController::PFC->playerInventory) {
        // Instances held by PurchasedChests are passed over, so two tiles of one chest kind don't
        // claim the same instance.
        if (item.itemId == chestId && !PurchasedChests::Holds(item.instanceId)) {
            return {.freeChest = true, .container = item.instanceId, .itemInstance = item};
        }
    }
    return {.freeChest = true, .FromCarousel = true};
}

} // namespace

void StoreReward::Start() {
    rewardName = StoreName(rewardType);
    if (ResourceRef::IconOf(rewardType).empty()) {
        engine::LogError("STORE REWARD COULDN'T FIND ICON FOR: " + rewardType);
    }
    for (const DiamondLook& look : diamondLooks) {
        if (rewardType == "diamonds" && quantity >= look.from) {
            rewardIcon.SetSprite(ResourceRef::IconOf(look.icon));
            rewardName = LocalName(look.name);
        }
    }
    if (rewardType == "diamonds" || rewardType == "cash") {
        // Currencies move to the front of the list; with both present, the one that starts last
        // stands first.
        SetSiblingIndex(0);
    }
    SetReward(rarity);
}

void StoreReward::onClick() {
    // Clearing the flag as it is read makes a second tap do nothing, as it does on a preview.
    if (!std::exchange(isActive, false)) {
        return;
    }
    OwedRewards(activePurchasesKey).Settle(rewardType);
    if (IsChestId(rewardType)) {
        engine::Find<LootChest>()->SpawnCloudChest(rewardType, PaidChest(rewardType));
    }
    Destroy();
}

} // namespace game
