/*
 * Suspends and continues coroutines across frames. Each wait records in the shared RoutineState
 * when it is due, and Resume continues the innermost routine. An awaited routine takes over its
 * caller's state and hands control back when it finishes. Handles hold the state weakly, so waking
 * or stopping one that is gone does nothing.
 */
#include "engine/Routine.h"

#include "engine/Guard.h"
#include "engine/World.h"

#include <algorithm>
#include <limits>

namespace engine {

// Returning the inner frame starts it at once, within the same resume, and a later Resume enters
// it directly rather than through its caller.
Routine::Frame Routine::Call::await_suspend(Frame outer) const noexcept {
    inner.promise().caller = outer;
    inner.promise().state = outer.promise().state;
    return inner.promise().state->current = inner;
}

void Routine::Call::await_resume() const {
    if (inner.promise().error) {
        std::rethrow_exception(inner.promise().error);
    }
}

// Returns to the awaiting routine only if that one's owner still lives. Otherwise the whole chain
// ends, and current stays on this frame so that Resume can find its error.
Routine::Resume Routine::promise_type::final_suspend() noexcept {
    if (caller && caller.promise().owner.IsAlive() && !state->IsOver()) {
        return {state->current = caller};
    }
    state->stopped = true;
    World::Current().routinesMayBeOver = true;
    return {std::noop_coroutine()};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    World& world = World::Current();
    // At game time 10 in frame 100, a wait of 1.5 is due at 11.5 and not before frame 101; a
    // negative length counts as 0.
    state->wakeTime = world.GameTime() + (wait.length > 0 ? wait.length : 0);
    state->wakeFrame = world.FrameCount() + 1;
    state->atEndOfFrame = false;
    world.earliestWake = std::min(world.earliestWake, state->wakeTime);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(UntilWoken) {
    // No game time reaches infinity, so the wait lasts until Wake writes a finite time.
    state->wakeTime = std::numeric_limits<double>::infinity();
    state->wakeFrame = World::Current().FrameCount() + 1;
    state->atEndOfFrame = false;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    state->wakeTime = 0;
    state->wakeFrame = 0;
    state->atEndOfFrame = true;
    World::Current().endOfFrameWaits = true;
    return {};
}

RoutineState::RoutineState(Routine started, Owner host)
    : routine(std::move(started)), current(routine.frame), host(std::move(host)) {
    // The promise keeps a raw pointer to this object, which must therefore stay at one address.
    current.promise().state = this;
}

void RoutineState::Resume() {
    if (IsOver()) {
        return;
    }
    current.resume();
    if (const auto error = stopped ? current.promise().error : nullptr) {
        Guard([&error] { std::rethrow_exception(error); });
    }
}

bool RoutineHandle::IsRunning() const {
    const auto running = state.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Wake() const {
    const auto running = state.lock();
    if (!running || running->IsOver() || running->atEndOfFrame) {
        return;
    }
    // As if it had waited for the next frame in the last pass: in the one of the frame before,
    // until this frame's pass began.
    World& world = World::Current();
    if (world.routinesPassFrame == world.FrameCount()) {
        running->wakeTime = world.GameTime();
        running->wakeFrame = world.FrameCount() + 1;
    } else {
        running->wakeTime = world.routinesPassTime;
        running->wakeFrame = world.FrameCount();
    }
    world.earliestWake = std::min(world.earliestWake, running->wakeTime);
}

void RoutineHandle::Stop() const {
    if (const auto running = state.lock()) {
        running->stopped = true;
        World::Current().routinesMayBeOver = true;
    }
}

} // namespace engine
