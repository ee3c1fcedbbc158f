/*
 * Works out what a chest holds from its type, the economy tables and the player's levels. A row of
 * chestRows gives the type's factor and the kinds of card it may hold; PromiseOf scales the
 * amounts by level and leaves out the kinds not yet open.
 */
#include "game/rewards/ChestPromise.h"

#include <cmath>

namespace game {
namespace {

using Tables = MagnorClasses::GlobalVariables;

/// Chests stop growing here.
constexpr int richestLevel = 25;

struct ChestRow {
    LootChestType type;
    // Points to the factor's field in the tables; null stands for a factor of 1.
    float Tables::*factor;
    bool investmentCards;
    bool buildingCards;
    int globalPercent;
};

constexpr ChestRow chestRows[]{
    {LootChestType::common, nullptr, false, false, 0},
    {LootChestType::uncommon, &Tables::UncommonDropFactor, true, false, 0},
    {LootChestType::epic, &Tables::EpicDropFactor, true, true, 0},
    {LootChestType::legendary, &Tables::LegendaryDropFactor, true, true, 10},
    {LootChestType::blueprint, &Tables::EpicDropFactor, false, true, 0},
    {LootChestType::diamond, &Tables::DiamondDropFactor, true, true, 100},
};

bool AnyCardOpen(const Tables& tables, std::string_view idPrefix, int level) {
    return std::ranges::any_of(tables.ItemAvailability, [&](const auto& card) {
        return card.first.starts_with(idPrefix) && card.second <= level;
    });
}

} // namespace

ChestPromise PromiseOf(LootChestType type, const Tables& tables, int playerLevel,
                       int networthLevel) {
    // The result is used unchecked, so every type passed in needs a row.
    const ChestRow& row = *std::ranges::find(chestRows, type, &ChestRow::type);
    // The cap applies to amounts, while the card checks below use the full player level.
    const int level = std::min(playerLevel, richestLevel);
    const float factor = row.factor ? tables.*row.factor : 1;
    const auto cards = [&](float perLevel) {
        // Rounded down once, at the end: 0.5 a level at level 7 with factor 1.5 is 5.25, so 5
        // cards.
        return std::floor(perLevel * static_cast<float>(level) * factor);
    };

    ChestPromise promise;
    promise.cash = std::floor(factor * static_cast<float>(level * tables.CashPerLevel));
    promise.productionCards = cards(tables.CommonCardsPerLevel);
    if (row.investmentCards && networthLevel >= 1) {
        promise.investmentCards = cards(tables.UncommonCardsPerLevel);
    }
    if (row.buildingCards && AnyCardOpen(tables, "B1", playerLevel)) {
        promise.buildingCards = cards(tables.EpicCardsPerLevel);
    }
    if (AnyCardOpen(tables, "G", playerLevel)) {
        // An open card is not enough by itself: the row of a common chest still gives 0.
        promise.globalPercent = row.globalPercent;
    }
    return promise;
}

} // namespace game
