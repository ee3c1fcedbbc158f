/*
 * Brings the save forward over a number of seconds spent away. `PartialLoad` serves both the start
 * of the scene and a return to the running game: it adds workers, runs down the boost, advances
 * the production lines and moves the save's stamp on by the same span. Lines with a speed tier
 * repeat their cycles, while the others at most finish the one under way.
 */
#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/CycleCount.h"
#include "game/core/GameHandler.h"
#include "game/production/Building.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/rewards/FreeChests.h"

#include <algorithm>

namespace game {
namespace {

using engine::RoundHalfEven;

void AdvanceAutomated(Business& line, double timeGone, MagnorClasses::PlayerSave& save) {
    double& progress = line.BusinessState->CurrentProductionProgress;
    // Progress made before the absence counts too: 4 seconds of it and 20 away are counted as 24,
    // and what is left over becomes the new progress.
    const CycleCount count = CountCycles(progress + timeGone, line.GetSpeed());
    progress = count.remainder;
    const double produced = line.GetProduction(false) * count.cycles;
    // A line's output is units of the line below it; the line with the id 1 yields the building's
    // resource instead.
    if (line.previousBusiness) {
        line.previousBusiness->BusinessState->CurrentUnits += produced;
    }
    if (line.BusinessState->Id == 1) {
        // `resource` is a pointer to a member, through which each building picks its own field of
        // the save.
        save.*line.building.resource += produced;
    }
}

/// The cycle that the player started runs to its end, and no other follows.
void AdvanceManual(Business& line, double timeGone) {
    double& progress = line.BusinessState->CurrentProductionProgress;
    // With 3 seconds done, 4 away and a cycle of 5, the sum of 7 completes the cycle. A sum of
    // exactly 5 does not: the line stays active at full progress.
    if (progress + timeGone > line.GetSpeed()) {
        line.productionActive = false;
        line.ProductionComplete();
    } else {
        progress += timeGone;
        line.productionActive = true;
    }
}

} // namespace

void GameHandler::PartialLoad(double timeGone) {
    MagnorClasses::PlayerSave& save = *PlayerSave;
    PlayFabController::PFC->LoadEvent(
        save.PlayerLevel, "Partial", 0, save.ActiveTimePlayed, save.LocalTime.ToUsText(),
        engine::DeviceLocalNow().ToUsText(), static_cast<float>(timeGone), 0);
    if (timeGone > 0) {
        // The seconds are rounded before the product is: 10.6 seconds at 0.3 workers count as 11,
        // give 3.3 and add 3.
        save.WorkerUnits += RoundHalfEven(save.WorkersPerSecond * RoundHalfEven(timeGone));
        save.ProductionBoostTimeLeft =
            static_cast<float>(std::max(0.0, save.ProductionBoostTimeLeft - timeGone));
        engine::Find<FreeChests>()->nextChestTsSet = false;
        if (!engine::Find<QuestHandler>()->NoContent) {
            CalculateBusinessChanges(timeGone);
        }
        // Purchases write the save without stamping it; the absence must not be in it again.
        save.SaveTime = save.SaveTime.AddSeconds(timeGone);
        TimeAwayPassed.Raise(timeGone);
    }
    // Cleared even when no time has passed, as stamping would otherwise stay blocked.
    isLoading = false;
}

void GameHandler::CalculateBusinessChanges(double timeGone) {
    const std::vector<Business*>& lines = engine::Find<BusinessHandler>()->Businesses;
    // From the top down, so that the units a line adds already produce in the line below.
    std::for_each(lines.rbegin(), lines.rend(), [&](Business* line) {
        const MagnorClasses::BusinessState& state = *line->BusinessState;
        if (state.IsHidden) {
            return;
        }
        // A line without a speed tier and without progress was standing still, so it is left as it
        // is.
        if (state.SpeedTier > 0) {
            AdvanceAutomated(*line, timeGone, *PlayerSave);
        } else if (state.CurrentProductionProgress > 0) {
            AdvanceManual(*line, timeGone);
        }
    });
    businessesFastForwarded = true;
}

} // namespace game
