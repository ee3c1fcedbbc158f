#pragma once

#include "game/core/EconomyTables.h"

namespace game {

/// How an investment's upgrade levels act.
enum class InvestmentGroup {
    /// Adds to an output multiplier.
    Industry,
    /// Adds to a cash bonus in percent.
    Commercial,
    /// Raises its own income by a share of the base.
    Residential,
    /// Adds to a worker bonus in percent.
    Workers,
};

/// Every investment outside the other three groups is residential.
InvestmentGroup GroupOfInvestment(std::string_view investmentName);
const std::vector<int>& InvestmentEffects(InvestmentGroup group,
                                          const MagnorClasses::GlobalVariables& tables);
/// The multiplier at a level whose entry in the group's effect list is `effect`.
float UpgradedMultiplier(InvestmentGroup group, float base, int effect);

} // namespace game
