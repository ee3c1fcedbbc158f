#pragma once

#include "game/core/InvestmentRecords.h"

#include <span>

/// The formulas and texts of the investments.
namespace game::InvestmentRules {

using Data = MagnorClasses::InvestmentData;
using State = MagnorClasses::InvestmentState;

// The stored values of `State::State`.
inline constexpr int unavailable = 0;
inline constexpr int purchasable = 1;
inline constexpr int owned = 2;
// The stored values of `Type`.
inline constexpr int passive = 0;
inline constexpr int active = 1;

inline constexpr std::string_view diamondMine = "Diamond Mine";
inline constexpr std::string_view diamondMineProduct = "diamondmine";
inline constexpr std::string_view cardIndustry = "Upgrade Card Industry";
/// By `Category`; these are terms too.
inline constexpr std::string_view categories[] = {"Residential", "Commercial", "Industrial"};
/// The values of `Target` that name a building, in the buildings' order; terms too.
inline constexpr std::string_view buildings[] = {"Greenhouse", "Laboratory", "Bakery"};

/// Every investment of the game, in list order.
std::span<const std::string_view> Names();
State FreshState(const Data& data);

/// What decides whether an investment can be bought or is owned.
struct Standing {
    bool hasItem = false;
    bool hasPass = false;
    int rank = 0;
};
void Evaluate(State& state, const Data& data, Standing standing);

/// Not rounded. Only the whole hours of a cycle count, and levels up to 10.
double CashPerTick(const Data& data, double cashPerLevel, int playerLevel, float multiplier);
/// What topping up a running timer costs: the share of the price that is used up.
int RefreshPrice(const Data& data, float secondsLeft);
/// Lets time pass for a passive investment. Each tick takes its whole length from the time.
void AdvanceTicks(State& state, const Data& data, float seconds, int yieldPerTick);

/// The timer of an active investment: "59s", "1m30s", "4m", "1h0m", "2h 0m".
std::string TimerText(float seconds);
/// " Per Hour", " Per 5 Mins".
std::string PerText(int tickTime);
/// What an active investment gives, for the sprite sheet "upgrades".
std::string BonusText(const Data& data, float multiplier);
/// What the investment's upgrade card improves; empty when that is not known.
std::string UpgradeDescription(const Data& data);

} // namespace game::InvestmentRules
