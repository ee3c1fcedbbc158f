#pragma once

#include "game/core/BusinessState.h"

/// The three states of a production line, shared by the main game's lines and the live event's.
namespace game::LineStates {

enum : int { StandingBy = 0, Locked = 1, Unlocked = 2 };
/// A line shows itself once the one before it holds this many units.
inline constexpr double unitsToReveal = 2;

/// A line opens for good once the line before it holds its unlock cost, and shows itself, locked,
/// from two units on. The first line is always open; `held` keeps a line shut regardless.
int StateOf(const MagnorClasses::BusinessState& line, int lineId, double previousUnits,
            double unlockCost, bool held = false);
/// Writes a state and its flags into the saved line.
void Apply(MagnorClasses::BusinessState& line, int state);

} // namespace game::LineStates
