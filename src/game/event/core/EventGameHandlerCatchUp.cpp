/*
 * Pays out what the event earned while the player was away. PartialLoad limits the absence to a
 * cap, adds workers, runs down the boost and passes the limited seconds to
 * CalculateBusinessChanges, which moves the visible lines forward and delivers their output.
 * CalculateBusinessChangesTT does only the line part, for one building and with the seconds as
 * given.
 */
#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/PlayerSave.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventFormulas.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventPuff.h"
#include "game/event/features/standings/EventOverview.h"

#include <cmath>

namespace game {
namespace {

constexpr double newSessionSeconds = 30;

} // namespace

void EventGameHandler::PartialLoad(double timeGone) {
    // The overview's clocks count frames, which stood still while the player was away.
    if (EventOverview::Instance) {
        EventOverview::Instance->LowerTimeLeft(timeGone);
    }
    EventPlayerSave& save = *eventPlayerSave;
    PlayFabController::PFC->LoadEvent(save.PlayerLevel, "Partial", 0, save.TimePlayed,
                                      saveTimeAtLoad.ToIso(), engine::DeviceUtcNow().ToIso(),
                                      static_cast<float>(timeGone), 0);
    // The clock and the report above take the full absence; all that follows works with the
    // shortened one.
    timeGone =
        std::min(timeGone, EventFormulas::CatchUpCap(PlayFabController::PFC->divozodIdorIsActive));
    // Put as a negation so that a value that is not a number stops here too, like zero or a
    // negative absence.
    if (!(timeGone > 0)) {
        return;
    }
    wbWorkers = EventFormulas::Saturated(engine::RoundHalfEven(timeGone), save.WorkersPerSecond);
    eInventory->AddWorkers(wbWorkers);
    // With 600 seconds of boost left, 900 away leave 0 and clear the flag below, while 100 away
    // leave 500.
    save.ProductionBoostTimeLeft =
        std::max(0.f, save.ProductionBoostTimeLeft - static_cast<float>(timeGone));
    save.ProductionBoost = save.ProductionBoost && save.ProductionBoostTimeLeft > 0;
    if (timeGone > newSessionSeconds) {
        save.Sessions += 1;
    }
    CalculateBusinessChanges(timeGone);
    if (ePuff) {
        ePuff->FastForwardPuff(timeGone);
    }
}

void EventGameHandler::CalculateBusinessChanges(double timeGone) {
    wbResources = {};
    // In list order, so that what a line makes for the one before it is produced by that one
    // only from the next absence on.
    for (EventBusiness* line : eBusinessHandler->Lines()) {
        auto& state = *line->BusinessState;
        if (state.IsHidden) {
            continue;
        }
        const double cycle = line->GetSpeed();
        if (state.SpeedTier >= 1) {
            const auto caughtUp =
                EventFormulas::CatchUpOf(state.CurrentProductionProgress, timeGone, cycle);
            state.CurrentProductionProgress = caughtUp.progress;
            const double produced =
                EventFormulas::Saturated(line->GetProduction(false), caughtUp.cycles);
            line->Deliver(produced);
            // Each visible automatic line delivers, but only those with Id 1 count towards the
            // totals per building.
            if (line->ThisBusiness.Id == 1) {
                wbResources[static_cast<size_t>(line->building.index)] += produced;
            }
        } else if (state.CurrentProductionProgress > 0) {
            // A manual run ends at most once, however long the absence. With a cycle of 60 and a
            // progress of 20, 50 seconds away complete it, while 30 bring it to 50.
            if (timeGone + state.CurrentProductionProgress > cycle) {
                line->ProductionComplete();
            } else {
                state.CurrentProductionProgress += timeGone;
                line->productionActive = true;
            }
        }
        line->UpdateProductionLine();
    }
}

void EventGameHandler::CalculateBusinessChangesTT(const EventBuilding& building, double seconds) {
    for (EventBusiness* line : eBusinessHandler->Lines()) {
        auto& state = *line->BusinessState;
        // Buildings are compared by address, so a copy of one would match no line.
        if (&line->building != &building || state.IsHidden) {
            continue;
        }
        const double cycle = line->GetSpeed();
        const double cycles = seconds / cycle;
        // 90 seconds on a cycle of 40 are 2.25 cycles: two are delivered, and the quarter becomes
        // a progress of 10, replacing the old one.
        state.CurrentProductionProgress = std::max(0.0, cycles - std::floor(cycles)) * cycle;
        line->Deliver(
            EventFormulas::Saturated(line->GetProduction(false), engine::RoundHalfEven(cycles)));
        line->UpdateProductionLine();
    }
}

} // namespace game
