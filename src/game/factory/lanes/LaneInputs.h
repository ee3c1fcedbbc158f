#pragma once

#include "game/factory/FactoryRecords.h"

/// Where the inputs of a run come from: the storage for a finished good, a building's resource or
/// a production line's units for a raw one.
namespace game::LaneInputs {

/// 0 for an input that has no source.
double Available(const FactoryGoods& goods, const ProductionCost& cost);
bool IsHeld(const FactoryGoods& goods, const ProductionCost& cost);
/// Takes the amount, cut to a whole number.
void Pay(const FactoryGoods& goods, const ProductionCost& cost);

} // namespace game::LaneInputs
