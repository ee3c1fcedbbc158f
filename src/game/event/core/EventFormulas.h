#pragma once

#include "game/production/LineFormulas.h"

#include <string>

/// Where the event's rules differ from the main game's; each function says how. The rules that
/// are the same are the main game's own (`LineFormulas`, `ParseScaleText`, `ConvertPercentage`).
namespace game::EventFormulas {

/// `FormatTimeLeftText`, but from one day on the hours are always written, also none.
std::string TimeLeftText(float seconds, bool withSeconds);

/// `LineFormulas::OutputOf` with the global power in both the building's factor and its own, and
/// the high-speed factor applied before rounding to a whole number.
struct Output {
    double units = 0;
    int baseProduction = 1;
    int tierEffect = 1;
    int buildingPower = 1;
    int globalPower = 1;
    bool doubled = false;
    float highSpeedFactor = 1;
};
double OutputOf(const Output& factors);

/// The main game's cash grows with the line's position by a tenth; the event's grows in
/// proportion to it, and both upgrades are percentages from their first level.
struct Cash {
    int cashPerTrade = 0;
    int pendingTrades = 0;
    int lineId = 1;
    /// In percent; 0 below level 1.
    int buildingBonus = 0;
    int globalBonus = 0;
};
double CashOf(const Cash& factors);

/// The offline cap: four hours, eight with the pass.
double CatchUpCap(bool hasPass);

/// The catch-up of an automated line: whole cycles out of its progress and the time away, the
/// remainder kept exactly (a remainder equal to one cycle stays as progress).
struct CatchUp {
    int cycles = 0;
    double progress = 0;
};
CatchUp CatchUpOf(double progress, double timeGone, double cycleSeconds);

/// The product of two factors, held within what a saved amount can take.
double Saturated(double factor, double other);

} // namespace game::EventFormulas
