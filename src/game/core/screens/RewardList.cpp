/*
 * Turns the bundle of a catalog item into reward tiles and opens the window, which `Update` closes
 * again once no tile is left. The tiles appear in the order of the calls: currencies, chests, time
 * travels, research. An item without a bundle yields no tiles, so the next `Update` closes the
 * window.
 */
#include "game/core/screens/RewardList.h"

#include "game/rewards/tiles/StoreReward.h"
#include "platform/backend/BackendRecords.h"

#include <algorithm>

namespace game {
namespace {

struct ListedItem {
    const char* id;
    const char* rarity;
};

constexpr ListedItem chests[] = {{"diamond_chest", "legendary"},
                                 {"legendary_chest", "legendary"},
                                 {"epic_chest", "epic"},
                                 {"uncommon_chest", "uncommon"},
                                 {"common_chest", "common"}};
constexpr ListedItem timeTravels[] = {
    {"timeTravel24h", "legendary"}, {"timeTravel4h", "legendary"}, {"timeTravel1h", "epic"}};

} // namespace

void RewardList::DisplayRewardsFromCatalog(const platform::CatalogItem& item) {
    const platform::Bundle bundle = item.bundle.value_or(platform::Bundle{});
    const auto countOf = [&bundle](const ListedItem& listed) {
        return static_cast<int>(std::ranges::count(bundle.items, listed.id));
    };
    AddTile("diamonds", bundle.currencies.value_or("DM", 0), "legendary");
    AddTile("cash", bundle.currencies.value_or("CS", 0), "legendary");
    for (const ListedItem& chest : chests) {
        // One tile for each chest, so three "epic_chest" entries give three tiles; time travels
        // are instead gathered in one tile that carries their count.
        for (int left = countOf(chest); left > 0; --left) {
            AddTile(chest.id, 1, chest.rarity);
        }
    }
    for (const ListedItem& timeTravel : timeTravels) {
        AddTile(timeTravel.id, countOf(timeTravel), timeTravel.rarity);
    }
    AddTile("research", bundle.currencies.value_or("RS", 0), "epic");
    SetEnabled(true);
    purchasesHaveLoaded = true;
}

void RewardList::AddTile(const std::string& type, int quantity, const char* rarity) {
    if (quantity > 0) {
        auto& tile = multiPurposeContent.Add<StoreReward>("Reward " + type);
        tile.isActive = true;
        tile.Set(type, quantity, rarity);
    }
}

void RewardList::Update() {
    // The flag keeps an empty list from counting as finished before it has been filled, and
    // clearing it makes the closing happen once per filling.
    if (purchasesHaveLoaded && multiPurposeContent.ChildCount() == 0) {
        SetEnabled(false);
        purchasesHaveLoaded = false;
    }
}

} // namespace game
