/*
 * Holds the rules that turn an investment's name and upgrade effect into a multiplier: the name
 * gives the group, and the group selects both the effect table and the formula.
 */
#include "game/core/InvestmentUpgrade.h"

#include <cmath>

namespace game {

InvestmentGroup GroupOfInvestment(std::string_view investmentName) {
    using enum InvestmentGroup;
    constexpr std::pair<std::string_view, InvestmentGroup> groups[]{
        {"Fertilizer Industry", Industry},
        {"Robotics Industry", Industry},
        {"Appliance Industry", Industry},
        {"Smoke Shop", Commercial},
        {"Restaurant", Commercial},
        {"Gas Station", Commercial},
        {"Campsite", Workers},
        {"Human Resources Office", Workers},
    };
    // The comparison is exact, including case and spaces, so a name spelled differently falls
    // through to Residential.
    for (const auto& [name, group] : groups) {
        if (name == investmentName) {
            return group;
        }
    }
    return Residential;
}

// Commercial and Residential share the cash table. The returned reference points into tables and
// is valid only as long as they are.
const std::vector<int>& InvestmentEffects(InvestmentGroup group,
                                          const MagnorClasses::GlobalVariables& tables) {
    if (group == InvestmentGroup::Industry) {
        return tables.InvestmentUpgradeEffects;
    }
    return group == InvestmentGroup::Workers ? tables.InvestmentUpgradeWorkersEffects
                                             : tables.InvestmentUpgradeCashEffects;
}

float UpgradedMultiplier(InvestmentGroup group, float base, int effect) {
    const auto added = static_cast<float>(effect);
    // Residential treats the effect as a percentage: base 2 with effect 50 gives 3. The other
    // groups drop the base's fraction and add the effect: base 2.5 with effect 10 gives 12.
    return group == InvestmentGroup::Residential ? base + base * (added / 100)
                                                 : std::trunc(base) + added;
}

} // namespace game
