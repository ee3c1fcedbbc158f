/*
 * Ties each resource building to its fields in the save and the economy tables through pointers to
 * members, so that the same code can serve all three. The rows hold no player values: a caller
 * applies a pointer to the live object, as in `save.*building.resource`.
 */
#include "game/production/Building.h"

namespace game {

const std::array<Building, Building::count>& Buildings() {
    using Save = Building::Save;
    using Tables = Building::Tables;
    // Each index must equal the row's position, because the building page finds the previous
    // building at `index - 1`. The number after the sprite is the first of four research
    // categories: "B" has 6 for speed, then 7, 8 and 9.
    static constexpr std::array<Building, Building::count> buildings{{
        {0, "A", "greenhouse", "<sprite=3>", 1, &Save::ResourceAUnits, &Save::ResourceAUnitsChanged,
         &Save::ResourceATrades, &Save::B1SpeedMultiplier, &Save::B1PowerMultiplier,
         &Save::B1MagicModifier, &Save::B1MagicPowerMultiplier, &Save::B1WorkersMultiplier,
         &Save::B1CashModifier, &Tables::ResourceACashPerTick, &Tables::ResourceATradesMultiplier},
        {1, "B", "laboratory", "<sprite=34>", 6, &Save::ResourceBUnits,
         &Save::ResourceBUnitsChanged, &Save::ResourceBTrades, &Save::B2SpeedMultiplier,
         &Save::B2PowerMultiplier, &Save::B2MagicModifier, &Save::B2MagicPowerMultiplier,
         &Save::B2WorkersMultiplier, &Save::B2CashModifier, &Tables::ResourceBCashPerTick,
         &Tables::ResourceBTradesMultiplier},
        {2, "C", "bakery", "<sprite=48>", 11, &Save::ResourceCUnits, &Save::ResourceCUnitsChanged,
         &Save::ResourceCTrades, &Save::B3SpeedMultiplier, &Save::B3PowerMultiplier,
         &Save::B3MagicModifier, &Save::B3MagicPowerMultiplier, &Save::B3WorkersMultiplier,
         &Save::B3CashModifier, &Tables::ResourceCCashPerTick, &Tables::ResourceCTradesMultiplier},
    }};
    return buildings;
}

const Building* FindBuilding(std::string_view type) {
    for (const Building& building : Buildings()) {
        if (building.type == type) {
            // The table is static, so this pointer stays valid after the call.
            return &building;
        }
    }
    return nullptr;
}

} // namespace game
