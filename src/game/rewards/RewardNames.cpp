/*
 * Finds a reward's English name and picture by searching its id for known fragments, so ids with
 * something before or after the fragment match too. Names come from the first fitting row.
 * Pictures come first from the currency table, if the rarity is known, and then from the first
 * fitting row that has one; an id that fits nowhere gives an empty string.
 */
#include "game/rewards/LootChest.h"

namespace game {
namespace {

/// The first row whose fragment is in the reward's id holds.
struct NameRow {
    std::string_view fragment;
    const char* name;
    // Left empty, the row still gives a name, but the search for a picture passes over it.
    const char* image = "";
};

// The order matters where one fragment lies inside another: "uncommonChest" contains
// "commonChest", so the uncommon rows must stand before the common ones or such a chest would be
// named "Common Chest".
constexpr NameRow nameRows[]{
    {"cash", "Cash"},
    {"diamonds", "Diamonds"},
    {"greenhouseBlueprints", "Greenhouse Blueprints", "blueprintweed"},
    {"factoryBlueprints", "Laboratory Blueprints", "blueprintextracts"},
    {"bakeryBlueprints", "Bakery Blueprints", "blueprintmunchies"},
    {"goldStar", "Gold Stars", "goldstar"},
    {"verdonaCoin", "Verdona Coins", "coin"},
    {"workers", "Workers", "workers"},
    {"timeTravel15m", "15m Time Travel", "lightning"},
    {"timeTravel1h", "1h Time Travel", "lightning"},
    {"timeTravel4h", "4h Time Travel", "lightning"},
    {"timeTravel24h", "1 Day Time Travel", "lightning"},
    {"munchies", "Munchies", "munchies"},
    {"extracts", "Extracts", "extracts"},
    {"buds", "Buds", "buds"},
    {"blueprintsChest", "Blueprints Chest"},
    {"blueprints_chest", "Blueprints Chest"},
    {"uncommonChest", "Uncommon Chest"},
    {"uncommon_chest", "Uncommon Chest"},
    {"commonChest", "Common Chest"},
    {"common_chest", "Common Chest"},
    {"epicChest", "Epic Chest"},
    {"epic_chest", "Epic Chest"},
    {"legendaryChest", "Legendary Chest"},
    {"legendary_chest", "Legendary Chest", "legendarychest"},
    {"superManager", "Super Manager", "gnome"},
    {"research", "Research Beaker"},
    {"card", "Building Upgrade"},
};

/// The currencies have a picture for each rarity, from common to legendary.
constexpr std::pair<std::string_view, std::array<const char*, 4>> currencyImages[]{
    {"cash", {"cash", "cashrare", "cashepic", "cashlegendary"}},
    {"diamonds", {"diamonds", "diamondsrare", "diamondepic", "diamondlegendary"}},
};

// Case counts, which is why chests have rows for both spellings, such as "epicChest" and
// "epic_chest".
bool Contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

} // namespace

std::string LootChest::GetChestType(int type) {
    return ChestIdOf(static_cast<LootChestType>(type));
}

std::string LootChest::GetRewardName(std::string_view rewardType) {
    for (const NameRow& row : nameRows) {
        if (Contains(rewardType, row.fragment)) {
            return row.name;
        }
    }
    return "";
}

std::string LootChest::GetRewardImageName(std::string_view rewardType, std::string_view rarity) {
    const std::optional<LootRarity> known = RarityOf(rarity);
    for (const auto& [fragment, images] : currencyImages) {
        // "diamonds" with the rarity epic gives "diamondepic". With an unknown rarity the
        // currencies get no picture, as their rows in the other table have none.
        if (known && Contains(rewardType, fragment)) {
            return images[RankOf(*known)];
        }
    }
    for (const NameRow& row : nameRows) {
        if (*row.image && Contains(rewardType, row.fragment)) {
            return row.image;
        }
    }
    return "";
}

} // namespace game
