/*
 * Aims a burst of icons at the top-bar counter for its currency and emits it, with or without the
 * cash sound.
 */
#include "game/shell/Emitters.h"

#include "game/shell/AudioPlayer.h"
#include "game/shell/TopBar.h"

namespace game {
namespace {

engine::Node& CounterOf(TopBar& bar, Emitter::Goal goal) {
    switch (goal) {
    case Emitter::Goal::Cash:
        return bar.cashText;
    case Emitter::Goal::Diamonds:
        return bar.diamondsText;
    case Emitter::Goal::Workers:
        return bar.workersText;
    // Serves `Networth`; `LaunchSilently` filters out `None` before it asks for a counter.
    default:
        return bar.networthButton;
    }
}

} // namespace

Emitter::Emitter(std::string icon, Goal goal, int burstSize)
    : Particles(std::move(icon)), goal(goal), burstSize(burstSize) {}

void Emitter::Launch() {
    AudioPlayer::CashFlyFX();
    LaunchSilently();
}

void Emitter::LaunchSilently() {
    // Without a top bar the burst is still emitted, just not aimed here.
    if (const auto& bar = engine::Find<TopBar>(); bar && goal != Goal::None) {
        SetTarget(CounterOf(*bar, goal));
    }
    Emit(burstSize);
}

} // namespace game
