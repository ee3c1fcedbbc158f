/*
 * Holds the one table that ties each event building to its fields in the save and the global
 * variables, so that other code can work on a building without naming it. The lookup returns a
 * pointer into this static table, which stays valid while the program runs.
 */
#include "game/event/core/EventBuildings.h"

#include <algorithm>

namespace game {

const std::array<EventBuilding, EventBuilding::count>& EventBuildings() {
    using S = EventPlayerSave;
    using G = EventDataHandler::EventGlobalVariables;
    // The values are matched to the struct by position, and many share one type, so swapping two
    // would still compile. `index` also picks the building's slot in a line's price, which is
    // ordered A, B, C.
    static const std::array<EventBuilding, EventBuilding::count> buildings{{
        {0, "A", "candyKitchen", 6, &S::ResourceAUnits, &S::ResourceACollected, &S::ResourceATrades,
         &S::BuildingAWPS, &S::B1SpeedMultiplier, &S::B1WorkersMultiplier, &S::B1PowerLevel,
         &S::B1MagicChanceLevel, &S::B1MagicPowerLevel, &S::B1CashLevel, &G::CashPerTradeA,
         &G::ResourceATradesMultiplier},
        {1, "B", "chocolatier", 5, &S::ResourceBUnits, &S::ResourceBCollected, &S::ResourceBTrades,
         &S::BuildingBWPS, &S::B2SpeedMultiplier, &S::B2WorkersMultiplier, &S::B2PowerLevel,
         &S::B2MagicChanceLevel, &S::B2MagicPowerLevel, &S::B2CashLevel, &G::CashPerTradeB,
         &G::ResourceBTradesMultiplier},
        {2, "C", "shakeShop", 4, &S::ResourceCUnits, &S::ResourceCCollected, &S::ResourceCTrades,
         &S::BuildingCWPS, &S::B3SpeedMultiplier, &S::B3WorkersMultiplier, &S::B3PowerLevel,
         &S::B3MagicChanceLevel, &S::B3MagicPowerLevel, &S::B3CashLevel, &G::CashPerTradeC,
         &G::ResourceCTradesMultiplier},
    }};
    return buildings;
}

const EventBuilding* FindEventBuilding(std::string_view type) {
    const auto& buildings = EventBuildings();
    const auto found = std::ranges::find(buildings, type, &EventBuilding::type);
    return found == buildings.end() ? nullptr : &*found;
}

} // namespace game
