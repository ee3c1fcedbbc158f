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
    // Each return's time, and of it the service's answers, which the game in a window has made on
    // a thread of their own.
    struct Cost {
        double all = 0;
        double service = 0;
    };
    const auto cost = [&rig](double away, Cost& sum) {
        const double before = ThreadCpuSeconds();
        const double serviceBefore = rig.ServiceSeconds();
        rig.Away(away);
        if (!rig.WaitUntil([&rig] { return rig.IsPlaying(); })) {
            throw drive::Failure("the game did not come back");
        }
        rig.Wait(1);
        sum.all += ThreadCpuSeconds() - before;
        sum.service += rig.ServiceSeconds() - serviceBefore;
    };
    Cost shortCost;
    Cost longCost;
    for ([[maybe_unused]] auto round : state) {
        cost(minute, shortCost);
        cost(thirtyDays, longCost);
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["minute_ms"] = {1000 * shortCost.all, average};
    state.counters["thirty_days_ms"] = {1000 * longCost.all, average};
    state.counters["ratio"] = longCost.all / shortCost.all;
    state.counters["minute_service_ms"] = {1000 * shortCost.service, average};
    state.counters["thirty_days_service_ms"] = {1000 * longCost.service, average};
    state.counters["ratio_without_service"] =
        (longCost.all - longCost.service) / (shortCost.all - shortCost.service);
}
BENCHMARK(ReturnThirtyDaysAgainstOneMinute)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
