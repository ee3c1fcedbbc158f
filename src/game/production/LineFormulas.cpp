/*
 * Works out cycle times, output, affordable units and cash from the factors handed in, and words
 * the time left. CycleOf and OutputOf belong together: speed that can't shorten a cycle further
 * comes back as highSpeedFactor, which the caller has to apply, as OutputOf leaves it out.
 * TimeLeftText is built on TimeLeftKey, so the two can't disagree.
 */
#include "game/production/LineFormulas.h"

#include "engine/Numbers.h"
#include "platform/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::LineFormulas {

Cycle CycleOf(const SpeedFactors& factors) {
    // Converted before multiplying, so large upgrades can't overflow an int and the divisions keep
    // their fractions.
    const float upgrades =
        static_cast<float>(factors.building) * static_cast<float>(factors.global);
    const float seconds = static_cast<float>(factors.baseSpeed) /
                          static_cast<float>(factors.tierEffect) / upgrades / factors.research /
                          static_cast<float>(factors.manager);
    // A base of 10 with tier effect 4 and upgrades of 10 takes 0.25 s. A manager of 10 would make
    // that 0.025 s, so the cycle stays at 0.05 s and the factor becomes 2.
    if (seconds <= shortestCycle) {
        return {shortestCycle, shortestCycle / seconds};
    }
    return {seconds, 1};
}

double OutputOf(const OutputFactors& factors) {
    const double upgrades = static_cast<double>(factors.building) * factors.global;
    const double output = factors.units * factors.baseProduction * factors.tierEffect * upgrades *
                          factors.research * factors.investment * factors.manager;
    return factors.doubled ? output * 2 : output;
}

int CritChance(float research, int buildingModifier, int globalModifier) {
    // A part of a percent rounds up. Research of 1.25 with modifiers 5 and 10 gives 40.
    const double researched = std::ceil((research - 1) * 100);
    return engine::ToInt(researched + buildingModifier + globalModifier);
}

int CritMultiplier(int base, int building, int global, int manager) {
    return engine::ToInt(static_cast<double>(base) * building * global * manager);
}

float TapProgress(float cycleSeconds) {
    // A 2 s cycle gains 0.5 s per tap, 6 s gains 1 s, and 20 s and 50 s gain 2 s each.
    if (cycleSeconds <= 2) {
        return cycleSeconds / 4;
    }
    if (cycleSeconds <= 10) {
        return cycleSeconds / 6;
    }
    return cycleSeconds / (cycleSeconds <= 29 ? 10 : 25);
}

double AffordableUnits(const Goods& price, const Goods& held) {
    // Without this, a price of zero throughout would leave units at the largest double.
    if (std::ranges::none_of(price.resources, [](double cost) { return cost > 0; })) {
        return 0;
    }
    double units = std::numeric_limits<double>::max();
    const auto limit = [&units](double balance, double cost) {
        // A cost of zero sets no limit and is never divided by. Costs of 2 and 10 against 9 and 35
        // held allow 4 and 3, so 3 units.
        if (cost > 0) {
            units = std::min(units, std::floor(balance / cost));
        }
    };
    limit(held.workers, price.workers);
    limit(held.previous, price.previous);
    for (size_t i = 0; i < price.resources.size(); ++i) {
        limit(held.resources[i], price.resources[i]);
    }
    return std::max(units, 0.0);
}

int PowersOfTen(double amount) {
    constexpr int most = std::numeric_limits<double>::max_exponent10;
    // Written as a negation so that NaN also gives 0.
    if (!(amount >= 10)) {
        return 0;
    }
    // The cap keeps the power below finite.
    const int powers = std::min(engine::ToInt(std::log10(amount)), most);
    // The logarithm of an amount just short of a power rounds up to it.
    return std::pow(10.0, powers) > amount ? powers - 1 : powers;
}

int CashOf(const CashFactors& factors) {
    const float investment = factors.investmentBonus > 0 ? factors.investmentBonus / 100 + 1 : 1;
    const auto base =
        static_cast<float>(static_cast<double>(factors.cashPerTrade) * factors.trades);
    const int cash =
        engine::RoundToInt(investment * base * (1 + 0.1f * static_cast<float>(factors.lineId)));
    if (factors.modifier > 0) {
        return engine::RoundToInt((factors.modifier / 100 + 1) * static_cast<float>(cash));
    }
    return cash;
}

std::int64_t TimeLeftKey(float seconds) {
    // Which wording, in the high half, and the one number that it is worded from, in the low.
    const auto key = [](std::int64_t wording, int number) { return wording << 32 | number; };
    const int whole = engine::ToInt(seconds);
    // From an hour on, seconds are dropped: 5400 s is wording 3 with 90 minutes, split later into
    // 1 and 30.
    if (seconds >= 3600) {
        return key(seconds >= 7200 ? 4 : 3, whole / 60);
    }
    if (seconds >= 120) {
        return key(2, engine::RoundToInt(seconds / 60));
    }
    if (seconds >= 60) {
        return key(1, engine::RoundToInt(seconds));
    }
    return key(0, whole);
}

std::string TimeLeftText(float seconds) {
    // Worded from the key alone, so that equal keys give equal texts.
    const std::int64_t key = TimeLeftKey(seconds);
    const auto wording = key >> 32;
    // The mask strips the wording from the upper half and leaves the number.
    const auto number = static_cast<int>(key & 0xffffffff);
    const auto text = [](std::string_view term, int minutes, int seconds) {
        return platform::Translate(
            term, {{"minutes", std::to_string(minutes)}, {"seconds", std::to_string(seconds)}});
    };
    switch (wording) {
    case 4:
    case 3:
        return platform::Translate(
            wording == 4 ? "Time Hours Blank Minutes" : "Time Hours Minutes",
            {{"hours", std::to_string(number / 60)}, {"minutes", std::to_string(number % 60)}});
    case 2:
        return text("Time Minutes", number, 0);
    case 1:
        return text("Time Minute Seconds", number / 60, number % 60);
    default:
        return text("Time Seconds", 0, number);
    }
}

} // namespace game::LineFormulas
