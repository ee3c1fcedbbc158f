#include "LateGame.h"
#include "app/StartHeap.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace bench {
namespace {

double ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// A minute of play at 60 frames a second, with its two auto-saves and the backend's work on them.
void HeadlessPlay(benchmark::State& state) {
    constexpr double seconds = 60;
    drive::Rig rig;
    StartLateGame(rig);
    for ([[maybe_unused]] auto round : state) {
        rig.Wait(seconds);
    }
    state.counters["times_real_time"] = {seconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(HeadlessPlay)->Iterations(10)->Unit(benchmark::kMillisecond);

/// What the game does when the player comes back to it, until its main screen stands again, and in
/// the second after: after 30 days, which reloads it, against after a minute, in turn so that a
/// busy processor slows both alike.
void ReturnThirtyDaysAgainstOneMinute(benchmark::State& state) {
    // The game's program sets its heap up before anything else: a reload grows the heap into room
    // that is already there, where a heap left as the allocator starts it would fault each new
    // page in, and map and unmap the large answers, within the time measured.
    app::GrowHeapForStart();
    constexpr double minute = 60;
    constexpr double thirtyDays = 30 * 86400;
    drive::Rig rig;
    StartLateGame(rig);
    const auto cost = [&rig](double away) {
        const double before = ThreadCpuSeconds();
        rig.Away(away);
        if (!rig.WaitUntil([&rig] { return rig.IsPlaying(); })) {
            throw drive::Failure("the game did not come back");
        }
        rig.Wait(1);
        return ThreadCpuSeconds() - before;
    };
    double shortCost = 0;
    double longCost = 0;
    for ([[maybe_unused]] auto round : state) {
        shortCost += cost(minute);
        longCost += cost(thirtyDays);
    }
    state.counters["minute_ms"] = {1000 * shortCost, benchmark::Counter::kAvgIterations};
    state.counters["thirty_days_ms"] = {1000 * longCost, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = longCost / shortCost;
}
BENCHMARK(ReturnThirtyDaysAgainstOneMinute)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
