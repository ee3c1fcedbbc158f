#include "LateGame.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventBottomBarController.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventGameHandler.h"
#include "tools/rig/Rig.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <malloc.h>

namespace game {
namespace {

constexpr double minute = 60;
constexpr double eightHours = 8 * 3600;

/// Enters a live event that runs for as long as the benchmark, at level 7, with all fifteen lines
/// open and automated at the speed tier that `tierOf` gives for each line's place.
bool EnterEvent(drive::Rig& rig, const std::function<int(size_t)>& tierOf) {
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
    const auto& lines = EventGameHandler::eGameHandler->eBusinessHandler->Lines();
    for (size_t place = 0; place < lines.size(); ++place) {
        EventBusiness* line = lines[place];
        line->BusinessState->IsHidden = false;
        line->BusinessState->IsLocked = false;
        line->BusinessState->State = EventBusiness::Unlocked;
        line->BusinessState->SpeedTier = tierOf(place);
        line->AddUnits(1e6);
    }
    rig.Wait(5);
    return true;
}

bool EnterEvent(drive::Rig& rig, int tier) {
    return EnterEvent(rig, [tier](size_t) { return tier; });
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

/// A minute of the event scene at 60 frames a second, entered from the late game's save, with the
/// event's lines from cycles of seconds to cycles of a frame: the event's twin of `HeadlessPlay`,
/// so that the two scenes' speeds stand side by side in one run.
void EventHeadlessPlay(benchmark::State& state) {
    constexpr double seconds = 60;
    constexpr size_t linesPerBuilding = 5;
    drive::Rig rig;
    bench::StoreLateGame(rig);
    if (!EnterEvent(rig, [](size_t place) {
            return static_cast<int>(1 + 2 * (linesPerBuilding - 1 - place % linesPerBuilding));
        })) {
        state.SkipWithError("the event did not start");
        return;
    }
    for ([[maybe_unused]] auto round : state) {
        rig.Wait(seconds);
    }
    state.counters["times_real_time"] = {seconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(EventHeadlessPlay)->Iterations(10)->Unit(benchmark::kMillisecond);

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

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

/// Going into the event and home again, each against a fresh load of the main scene: the work a
/// player waits for, on virtual time, so the loader's own least pause costs nothing here.
void EventEntryAndExitAgainstMainLoad(benchmark::State& state) {
    drive::Rig rig;
    if (!EnterEvent(rig, 1)) {
        state.SkipWithError("the event did not start");
        return;
    }
    const auto inEvent = [] {
        return EventGameHandler::eGameHandler && EventGameHandler::eGameHandler->loadingComplete;
    };
    double entering = 0;
    double leaving = 0;
    double loading = 0;
    for ([[maybe_unused]] auto round : state) {
        auto start = std::chrono::steady_clock::now();
        engine::Find<EventBottomBarController>()->LoadHome();
        rig.WaitUntil([&rig] { return rig.IsPlaying(); });
        leaving += Seconds(start);
        rig.Wait(1);

        start = std::chrono::steady_clock::now();
        PlayFabController::PFC->ReloadGame();
        rig.WaitUntil([&rig] { return !rig.IsPlaying(); });
        rig.WaitUntil([&rig] { return rig.IsPlaying(); });
        loading += Seconds(start);
        rig.WaitUntil([] { return EventController::Instace && EventController::Instace->init; });
        rig.Wait(1);

        start = std::chrono::steady_clock::now();
        EventController::Instace->LoadCurrentEventScene();
        rig.WaitUntil(inEvent);
        entering += Seconds(start);
        rig.Wait(1);
    }
    state.counters["enter_vs_main_load"] = entering / loading;
    state.counters["leave_vs_main_load"] = leaving / loading;
    state.counters["main_load_ms"] = {loading * 1e3, benchmark::Counter::kAvgIterations};
}
BENCHMARK(EventEntryAndExitAgainstMainLoad)->Iterations(10)->Unit(benchmark::kMillisecond);

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// What a hundred trips into the event and home again leave behind on the heap, once ten earlier
/// trips have filled the caches.
void EventVisitsMemory(benchmark::State& state) {
    drive::Rig rig;
    if (!EnterEvent(rig, 1)) {
        state.SkipWithError("the event did not start");
        return;
    }
    const auto trip = [&rig] {
        engine::Find<EventBottomBarController>()->LoadHome();
        rig.WaitUntil([&rig] { return rig.IsPlaying(); });
        rig.WaitUntil([] { return EventController::Instace && EventController::Instace->init; });
        rig.Wait(1);
        EventController::Instace->LoadCurrentEventScene();
        rig.WaitUntil([] {
            return EventGameHandler::eGameHandler &&
                   EventGameHandler::eGameHandler->loadingComplete;
        });
        rig.Wait(1);
        rig.Line().ClearCalls(); // The rig's record of the calls is no part of the game.
    };
    for (int i = 0; i < 10; ++i) {
        trip();
    }
    const double before = HeapMegabytes();
    for ([[maybe_unused]] auto round : state) {
        trip();
    }
    state.counters["heap_growth_MB"] = HeapMegabytes() - before;
}
BENCHMARK(EventVisitsMemory)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
