#pragma once

#include "game/factory/FactoryRecords.h"

namespace game::LaneFormulas {

/// The inputs of one run on a lane with those upgrades.
std::vector<ProductionCost> Costs(const FactoryGoods& goods, const LaneSpeedUpgrade& speed,
                                  const LaneEfficiencyUpgrade& efficiency);

/// The three differ in how they round, by up to two seconds.
enum class TimeKind { Shown, Started, Resumed };

int RunSeconds(TimeKind kind, int baseSeconds, float decreasePercent, float researchDivisor,
               float chainDivisor);

} // namespace game::LaneFormulas
