#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The arithmetic of a production line, free of any state.
namespace game::LineFormulas {

inline constexpr float shortestCycle = 0.05f;
/// At this cycle time and below, a line shows its output per second in place of a moving bar.
inline constexpr float fastCycle = 0.75f;
inline constexpr int highestTier = 10;

struct SpeedFactors {
    int baseSpeed = 1;
    int tierEffect = 1;
    int building = 1;
    int global = 1;
    float research = 1;
    int manager = 1;
};

struct Cycle {
    float seconds = 0;
    /// Speed beyond the shortest cycle is paid out as this factor on the output.
    float highSpeedFactor = 1;
};

Cycle CycleOf(const SpeedFactors& factors);

struct OutputFactors {
    double units = 0;
    int baseProduction = 1;
    int tierEffect = 1;
    int building = 1;
    int global = 1;
    float research = 1;
    int investment = 1;
    int manager = 1;
    bool doubled = false;
};

/// One cycle's output, before critical hits and the high-speed factor.
double OutputOf(const OutputFactors& factors);

/// In percent; `research` is a factor, 1 for no bonus.
int CritChance(float research, int buildingModifier, int globalModifier);
int CritMultiplier(int base, int building, int global, int manager);

/// The seconds by which a tap shortens a running cycle.
float TapProgress(float cycleSeconds);

/// The price of one unit, or what the player holds of the same things.
struct Goods {
    double workers = 0;
    std::array<double, 3> resources{};
    double previous = 0;
};

/// Whole units. A line that costs none of the three resources cannot be bought.
double AffordableUnits(const Goods& price, const Goods& held);

/// How many powers of ten the amount has reached: 1 from 10, 2 from 100.
int PowersOfTen(double amount);

struct CashFactors {
    int cashPerTrade = 0;
    int trades = 0;
    int lineId = 1;
    /// Both in percent.
    float investmentBonus = 0;
    float modifier = 0;
};

int CashOf(const CashFactors& factors);

/// "2h 5m", "1h30m", "17m", "1m5s", "42s".
std::string TimeLeftText(float seconds);
/// Equal for two times whose `TimeLeftText` is the same in every language: the time in the unit
/// that the text shows. A running cycle's text is worded again only when this changes.
std::int64_t TimeLeftKey(float seconds);

} // namespace game::LineFormulas
