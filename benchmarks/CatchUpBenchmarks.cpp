#include "game/core/GameHandler.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"
#include "tools/rig/Rig.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace game {
namespace {

constexpr double minute = 60;
constexpr double thirtyDays = 30 * 86400;

/// Automates every line with one unit each, and returns what catching up then costs, in seconds.
double TimeCatchUp(double timeGone) {
    for (Business* line : engine::Find<BusinessHandler>()->Businesses) {
        line->BusinessState->IsHidden = false;
        line->BusinessState->SpeedTier = 10;
        line->BusinessState->CurrentProductionProgress = 0;
        line->BusinessState->CurrentUnits = 1;
    }
    const auto start = std::chrono::steady_clock::now();
    GameHandler::GH->CalculateBusinessChanges(timeGone);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Runs the two lengths in turn, so that a busy processor slows both alike. The ratio's goal is 2
/// at most.
void CatchUpThirtyDaysAgainstOneMinute(benchmark::State& state) {
    drive::Rig rig;
    rig.Launch();
    if (!rig.WaitUntil([&rig] { return rig.IsPlaying(); })) {
        state.SkipWithError("The game did not start");
        return;
    }
    double shortCost = 0;
    double longCost = 0;
    for ([[maybe_unused]] auto round : state) {
        shortCost += TimeCatchUp(minute);
        longCost += TimeCatchUp(thirtyDays);
    }
    state.counters["minute_us"] = {shortCost * 1e6, benchmark::Counter::kAvgIterations};
    state.counters["thirty_days_us"] = {longCost * 1e6, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = longCost / shortCost;
}
BENCHMARK(CatchUpThirtyDaysAgainstOneMinute);

} // namespace
} // namespace game
