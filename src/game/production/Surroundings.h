#pragma once

#include "game/production/Building.h"

/// What the lines and the workers read of the rest of the game, many times a second.
namespace game::Surroundings {

MagnorClasses::PlayerSave& Save();
const MagnorClasses::GlobalVariables& Tables();
bool IsLoaded();
/// Past the last level everything stands still.
bool HasNoContent();
bool IsMainScreenOpen();

/// The boost or either pass.
bool IsOutputDoubled();
/// 1 for a category without research.
float ResearchFactor(int category);
int InvestmentPower(const Building& building);
/// In percent.
float InvestmentCashBonus(const Building& building);
/// What the running worker investments add, as a share of the rate.
double InvestmentWorkersShare();

} // namespace game::Surroundings
