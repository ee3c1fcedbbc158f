#pragma once

#include <string_view>

namespace game {

/// Tells the families of upgrade cards apart by catalog id. Ids are compared exactly.
struct CardHandler {
    /// The level bought with a building or global card; 0 for any other id.
    static int GetLevel(std::string_view catalogId);

    static bool IsCardProduction(std::string_view rewardType);
    /// True for the global cards too.
    static bool IsCardBuilding(std::string_view rewardType);
    static bool IsCardInvestment(std::string_view rewardType);
    static bool IsCardGlobal(std::string_view rewardType);
};

} // namespace game
