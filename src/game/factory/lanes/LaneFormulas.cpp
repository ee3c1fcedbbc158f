/*
 * Works out what a run costs and how long it lasts from the values passed in, without reading any
 * game state.
 */
#include "game/factory/lanes/LaneFormulas.h"

#include "engine/Numbers.h"

namespace game::LaneFormulas {
namespace {

int Divide(int seconds, float divisor, bool roundUp) {
    const float quotient = static_cast<float>(seconds) / divisor;
    return engine::RoundToInt(roundUp ? std::ceil(quotient) : quotient);
}

} // namespace

std::vector<ProductionCost> Costs(const FactoryGoods& goods, const LaneSpeedUpgrade& speed,
                                  const LaneEfficiencyUpgrade& efficiency) {
    std::vector<ProductionCost> costs = goods.Costs;
    for (ProductionCost& cost : costs) {
        if (goods.IsRaw()) {
            // Digits and power are kept apart, so a multiplication multiplies the digits and adds
            // the powers.
            cost.AmountDigits *= speed.RawGoodsCostMultiplierDigits;
            cost.AmountPower += speed.RawGoodsCostMultiplierPower;
        } else {
            cost.AmountDigits *= static_cast<float>(speed.FinishedGoodsCostMultiplier);
        }
        cost.AmountDigits *= efficiency.CostDecreaseInPercentage / 100;
        // Rounding up applies only without a positive power: 3 digits times 2 at 90 percent is 5.4
        // and becomes 6.
        if (cost.AmountPower <= 0) {
            cost.AmountDigits = std::ceil(cost.AmountDigits);
        }
        if (!goods.IsRaw()) {
            // Keeps an input of a finished good from dropping to nothing.
            cost.AmountDigits = std::max(cost.AmountDigits, 1.0F);
        }
    }
    return costs;
}

int RunSeconds(TimeKind kind, int baseSeconds, float decreasePercent, float researchDivisor,
               float chainDivisor) {
    const float shortened = static_cast<float>(baseSeconds) * (1 - decreasePercent / 100);
    // Rounding is applied after each division. For 100 seconds with no decrease and both divisors
    // 3, Shown gives 33 then 11, Started 34 then 12, and Resumed 34 then 11.
    const int researched =
        Divide(engine::ToInt(std::ceil(shortened)), researchDivisor, kind != TimeKind::Shown);
    return Divide(researched, chainDivisor, kind == TimeKind::Started);
}

} // namespace game::LaneFormulas
