#include "LateGame.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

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

} // namespace
} // namespace bench
