#pragma once

#include "game/core/GameHandler.h"
#include "game/production/Building.h"
#include "game/progression/quests/QuestHandler.h"

/// What the lines and the workers read of the rest of the game, many times a second.
namespace game::Surroundings {

// In line: every line asks for these in every frame.
inline MagnorClasses::PlayerSave& Save() {
    return *GameHandler::GH->PlayerSave;
}
const MagnorClasses::GlobalVariables& Tables();
bool IsLoaded();
/// Past the last level everything stands still.
inline bool HasNoContent() {
    return engine::Find<QuestHandler>()->NoContent;
}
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
