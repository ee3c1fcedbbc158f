#include "engine/World.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventGameHandler.h"
#include "tools/rig/Rig.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace game {
namespace {

constexpr double minute = 60;
constexpr double eightHours = 8 * 3600;

/// Enters a live event that runs for as long as the benchmark, at level 7, with all fifteen lines
/// open and automated at the speed tier given.
bool EnterEvent(drive::Rig& rig, int tier) {
    const engine::DateTime now = rig.serverClock.UtcNow();
    const engine::Json run{{"EventID", 1},
                           {"DataName", "EventOneData"},
                           {"EventInstanceID", 1},
                           {"StartTime", now.AddDays(-1).ToUsText()},
                           {"EndTime", now.AddDays(30).ToUsText()}};
    rig.service->OverrideTitleData("EventScheduler",
                                   engine::DumpJson({{"Schedules", engine::Json::array({run})}}));
    rig.Launch();
    if (!rig.WaitUntil([&rig] { return rig.IsPlaying(); }) ||
        !rig.WaitUntil([] { return EventController::Instace && EventController::Instace->init; })) {
        return false;
    }
    EventController::Instace->LoadCurrentEventScene();
    if (!rig.WaitUntil([] {
            return EventGameHandler::eGameHandler &&
                   EventGameHandler::eGameHandler->loadingComplete;
        })) {
        return false;
    }
    EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    save.ResourceBUnlocked = save.ResourceCUnlocked = true;
    for (EventBusiness* line : EventGameHandler::eGameHandler->eBusinessHandler->Lines()) {
        line->BusinessState->IsHidden = false;
        line->BusinessState->IsLocked = false;
        line->BusinessState->State = EventBusiness::Unlocked;
        line->BusinessState->SpeedTier = tier;
        line->AddUnits(1e6);
    }
    rig.Wait(5);
    return true;
}

/// A frame of the event scene with fifteen automated lines; at tier 10 every line ends a cycle
/// each frame.
void EventFrameWithAllLinesAutomated(benchmark::State& state) {
    drive::Rig rig;
    if (!EnterEvent(rig, static_cast<int>(state.range(0)))) {
        state.SkipWithError("the event did not start");
        return;
    }
    for ([[maybe_unused]] auto round : state) {
        rig.Frame();
    }
}
BENCHMARK(EventFrameWithAllLinesAutomated)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

double TimeCatchUp(double timeGone) {
    for (EventBusiness* line : EventGameHandler::eGameHandler->eBusinessHandler->Lines()) {
        line->BusinessState->CurrentProductionProgress = 0;
    }
    const auto start = std::chrono::steady_clock::now();
    EventGameHandler::eGameHandler->CalculateBusinessChanges(timeGone);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The catch-up takes whole cycles at once, so eight hours cost what a minute costs.
void EventCatchUpEightHoursAgainstOneMinute(benchmark::State& state) {
    drive::Rig rig;
    if (!EnterEvent(rig, 10)) {
        state.SkipWithError("the event did not start");
        return;
    }
    double shortCost = 0;
    double longCost = 0;
    for ([[maybe_unused]] auto round : state) {
        shortCost += TimeCatchUp(minute);
        longCost += TimeCatchUp(eightHours);
    }
    state.counters["minute_us"] = {shortCost * 1e6, benchmark::Counter::kAvgIterations};
    state.counters["eight_hours_us"] = {longCost * 1e6, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = longCost / shortCost;
}
BENCHMARK(EventCatchUpEightHoursAgainstOneMinute);

} // namespace
} // namespace game
