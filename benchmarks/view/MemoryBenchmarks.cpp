#include "../LateGame.h"
#include "Desktop.h"
#include "game/backend/PlayFabController.h"
#include "tools/drive/ViewHands.h"
#include "tools/rig/Script.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <malloc.h>
#include <sstream>

namespace bench {
namespace {

/// Long enough for the view to let go of the widgets that are gone.
constexpr double sweepSeconds = 90;

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The late game with its view, on virtual time.
struct ViewedGame {
    ViewedGame() { StartLateGame(rig); }

    void Play(const std::string& lines) {
        std::istringstream script(lines);
        drive::Hands direct;
        drive::Script(rig, direct, std::cout).Play(script, "benchmark");
        hands.Settle();
    }

    drive::Rig rig;
    drive::ViewHands hands{rig, app::GameWindow::layoutSize, {}};
};

/// Reports what the timed rounds add to the memory, once earlier rounds have filled the caches.
void MeasureGrowth(benchmark::State& state, drive::Rig& rig, int warmUps,
                   const std::function<void()>& play) {
    const auto round = [&] {
        play();
        rig.Line().ClearCalls(); // The rig's record of the calls is no part of the game.
    };
    for (int i = 0; i < warmUps; ++i) {
        round();
    }
    rig.Wait(sweepSeconds);
    const double heap = HeapMegabytes();
    const double resident = StatusMegabytes("VmRSS");
    for ([[maybe_unused]] auto each : state) {
        round();
    }
    rig.Wait(sweepSeconds);
    state.counters["heap_growth_MB"] = HeapMegabytes() - heap;
    state.counters["resident_growth_MB"] = StatusMegabytes("VmRSS") - resident;
    state.counters["resident_MB"] = StatusMegabytes("VmRSS");
}

void MemoryOverReloads(benchmark::State& state) {
    StartQt();
    ViewedGame game;
    MeasureGrowth(state, game.rig, 20, [&game] {
        game::PlayFabController::PFC->ReloadGame();
        game.rig.WaitUntil([&game] { return !game.rig.IsPlaying(); });
        game.Play("until budsTab\nwait 1s\nescape");
    });
}
BENCHMARK(MemoryOverReloads)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverReloads)->Iterations(500)->Unit(benchmark::kMillisecond);

/// A round is ten minutes, with a look at each building and a window. The frames between the looks
/// are long, so that eight hours pass in minutes.
void MemoryOverEightHours(benchmark::State& state) {
    StartQt();
    ViewedGame game;
    MeasureGrowth(state, game.rig, 6, [&game] {
        game.rig.frameLength = 1.0 / 60;
        for (const char* line : {"escape", "tap extractsTab", "tap munchiesTab", "tap budsTab",
                                 "tap Pots/infoButton", "escape"}) {
            game.Play(line);
        }
        game.rig.frameLength = 1.0 / 3;
        for (int minute = 0; minute < 10; ++minute) {
            game.rig.Wait(60);
            game.hands.Settle();
        }
    });
}
BENCHMARK(MemoryOverEightHours)->Iterations(48)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
