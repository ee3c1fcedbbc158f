#pragma once

#include <string_view>

namespace game {

/// Tells the event's upgrade cards apart and reads their levels from the event save. The kinds
/// are the main game's (`CardHandler`); only the levels live elsewhere.
struct EventCardHandler {
    /// The level bought of a building or global card; 0 for any other id, and before the event
    /// save exists.
    static int GetLevel(std::string_view catalogId);

    static bool IsCardProduction(std::string_view rewardType);
    /// True for the global cards too.
    static bool IsCardBuilding(std::string_view rewardType);
    static bool IsCardGlobal(std::string_view rewardType);
    static bool IsCardInvestment(std::string_view rewardType);
};

} // namespace game
