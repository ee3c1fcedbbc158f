#include "engine/World.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"
#include "game/production/Surroundings.h"
#include "tools/rig/Rig.h"

#include <benchmark/benchmark.h>

namespace {

/// A frame of the whole game, with all 36 lines automated at the speed tier given. At tier 10 with
/// these upgrades every line ends a cycle at each of its checks, which is the most work there is.
void FrameWithAllLinesAutomated(benchmark::State& state) {
    drive::Rig rig;
    rig.Launch();
    if (!rig.WaitUntil([&rig] { return rig.IsPlaying(); })) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto& save = game::Surroundings::Save();
    const int tier = static_cast<int>(state.range(0));
    save.PlayerLevel = 20;
    save.ResourceBUnlocked = save.ResourceCUnlocked = true;
    save.GSpeedMultiplier = tier * tier;
    for (game::Business* line : engine::Find<game::BusinessHandler>()->Businesses) {
        line->BusinessState->SpeedTier = tier;
        line->AddUnits(1e7);
    }
    rig.Wait(5);
    for ([[maybe_unused]] auto round : state) {
        rig.Frame();
    }
}
BENCHMARK(FrameWithAllLinesAutomated)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
