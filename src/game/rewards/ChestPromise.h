#pragma once

#include "game/core/EconomyTables.h"
#include "game/rewards/ChestRecords.h"

namespace game {

/// The least that a chest holds. A kind of card that is not promised has no amount.
struct ChestPromise {
    double cash = 0;
    double productionCards = 0;
    std::optional<double> investmentCards;
    std::optional<double> buildingCards;
    /// The chance of one global card, in percent.
    int globalPercent = 0;
};

/// Nothing is promised of a kind of card of which the level has opened none.
ChestPromise PromiseOf(LootChestType type, const MagnorClasses::GlobalVariables& tables,
                       int playerLevel, int networthLevel);

} // namespace game
