/*
 * Puts the reads that production code makes of the save, the title data, the open window, research
 * and investments behind free functions. Nothing is cached here: a call goes to the live object
 * anew, so its answer is as fresh as that object.
 */
#include "game/production/Surroundings.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/progression/research/ResearchController.h"
#include "game/shell/UIHandler.h"

namespace game::Surroundings {

// `WorkerDisplay` checks `IsLoaded` before it comes here; new callers should keep that order.
const MagnorClasses::GlobalVariables& Tables() {
    return PlayFabController::PFC->Globals.value();
}

bool IsLoaded() {
    return GameHandler::GH->loadingComplete;
}

bool IsMainScreenOpen() {
    return UIHandler::UIH->CurrentOpenWindow == "Main";
}

// The three flags are or-ed, so a boost on top of both passes still counts as a single doubling.
bool IsOutputDoubled() {
    const PlayFabController& gateway = *PlayFabController::PFC;
    return Save().ProductionBoost || gateway.divozodIdorIsActive || gateway.raroRozoZeduIsActive;
}

float ResearchFactor(int category) {
    return ResearchController::Total(category);
}

int InvestmentPower(const Building& building) {
    const auto& investments = engine::Find<InvestmentsHandler>();
    // Indexed by `building.index`, so the order must follow the building indices and an index must
    // lie between 0 and 2. Without a handler the power is 1.
    constexpr std::array powers{&InvestmentsHandler::B1InvestmentPower,
                                &InvestmentsHandler::B2InvestmentPower,
                                &InvestmentsHandler::B3InvestmentPower};
    return investments ? (*investments).*powers[building.index] : 1;
}

float InvestmentCashBonus(const Building& building) {
    const auto& investments = engine::Find<InvestmentsHandler>();
    // Same order as the powers above; without a handler the bonus is 0 percent.
    constexpr std::array bonuses{&InvestmentsHandler::GreenhouseCashBonus,
                                 &InvestmentsHandler::LabCashBonus,
                                 &InvestmentsHandler::BakeryCashBonus};
    return investments ? (*investments).*bonuses[building.index] : 0;
}

double InvestmentWorkersShare() {
    const auto& investments = engine::Find<InvestmentsHandler>();
    return investments ? investments->WorkersShare() : 0;
}

} // namespace game::Surroundings
