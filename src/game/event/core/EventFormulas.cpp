/*
 * Computes the event's time texts, line output, trade cash and offline catch-up from the passed
 * values alone, with no state kept between calls. Large products are formed in double, and output
 * is held to finite values by Saturated.
 */
#include "game/event/core/EventFormulas.h"

#include "engine/Numbers.h"
#include "game/core/Formatting.h"
#include "platform/Localization.h"

#include <cmath>
#include <limits>

namespace game::EventFormulas {
namespace {

constexpr float day = 86400;
constexpr double hoursOfCatchUp = 4;

} // namespace

// Whole days and the hours left over: 90000 seconds give 1 day and 1 hour, 86400 give 1 day and 0
// hours. Anything shorter than a day takes the main game's format.
std::string TimeLeftText(float seconds, bool withSeconds) {
    if (seconds >= day) {
        const auto total = engine::ToInt64(std::floor(seconds));
        const auto days = static_cast<double>(total / 86400);
        const auto hours = static_cast<double>(total % 86400 / 3600);
        return platform::Translate("Time Days Hours",
                                   {{"days", platform::TranslateCount("Time Days", days)},
                                    {"hours", platform::TranslateCount("Time Hours", hours)}});
    }
    return FormatTimeLeftText(seconds, withSeconds);
}

double Saturated(double factor, double other) {
    constexpr double most = std::numeric_limits<double>::max();
    const double product = factor * other;
    // An overflow to infinity becomes the largest finite double with the same sign.
    return std::isfinite(product) ? product : (product > 0 ? most : -most);
}

// With a building power of 3 and a global power of 2, the building factor passed on is 6 and the
// global one is still 2. Their product is formed in double, so it cannot overflow an int.
double OutputOf(const Output& factors) {
    const double output = LineFormulas::OutputOf({
        .units = factors.units,
        .baseProduction = factors.baseProduction,
        .tierEffect = factors.tierEffect,
        .building = engine::ToInt(Saturated(factors.buildingPower, factors.globalPower)),
        .global = factors.globalPower,
        .doubled = factors.doubled,
    });
    return engine::RoundHalfEven(Saturated(output, factors.highSpeedFactor));
}

double CashOf(const Cash& factors) {
    const auto base = static_cast<float>(static_cast<double>(factors.cashPerTrade) *
                                         factors.pendingTrades * factors.lineId);
    float cash = static_cast<float>(engine::RoundHalfEven(base));
    if (factors.buildingBonus > 0) {
        cash *= 1 + static_cast<float>(factors.buildingBonus) / 100;
    }
    if (factors.globalBonus > 0) {
        cash *= 1 + static_cast<float>(factors.globalBonus) / 100;
    }
    return cash;
}

double CatchUpCap(bool hasPass) {
    return (hasPass ? 2 * hoursOfCatchUp : hoursOfCatchUp) * 3600;
}

// Progress 5, 20 seconds away and a cycle of 10 give 25, so 2 cycles and 5 left over; a sum of
// exactly 20 gives 1 cycle and 10 left over.
CatchUp CatchUpOf(double progress, double timeGone, double cycleSeconds) {
    CatchUp result{0, progress + timeGone};
    // Written as negations so that a NaN also returns here, as a cycle of zero or less does,
    // before the division.
    if (!(cycleSeconds > 0) || !(result.progress > cycleSeconds)) {
        return result;
    }
    // Whole cycles at once, so that a long absence on a fast line costs no loop per cycle.
    const double cycles = std::ceil(result.progress / cycleSeconds) - 1;
    result.cycles = cycles > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                             : static_cast<int>(cycles);
    // Uses the unclamped count, so the remainder stays within one cycle even when the reported
    // count is capped.
    result.progress -= cycles * cycleSeconds;
    return result;
}

} // namespace game::EventFormulas
