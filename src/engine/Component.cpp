/*
 * Ties a component to the current world while it lives and runs its timed work as routines, which
 * end when it becomes inactive. The default frame steps turn themselves off when first called and
 * mark the world's list stale.
 */
#include "engine/Component.h"

#include "engine/World.h"

namespace engine {
namespace {

// The action is taken by value, since the coroutine outlives the call that made it.
Routine Delayed(double seconds, std::function<void()> action, bool repeats) {
    do {
        co_await Seconds{seconds};
        action();
    } while (repeats);
}

} // namespace

Component::Component() {
    World::Current().Enrol(*this);
}

Component::~Component() {
    if (listed && World::current) {
        World::current->Unlist(*this);
    }
    if (!started && World::current) {
        World::current->Forget(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActive()) {
        LogWarning("a routine cannot start on the inactive " + Path());
        return {};
    }
    const auto state = std::make_shared<RoutineState>(std::move(routine), this);
    World::Current().routines.push_back(state);
    // Handles of ended routines are dropped here, so the list does not grow with each start.
    std::erase_if(hostedRoutines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    hostedRoutines.emplace_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so nothing that a stop sets off can change the list being walked.
    for (const RoutineHandle& routine : std::exchange(hostedRoutines, {})) {
        routine.Stop();
    }
}

RoutineHandle Component::After(double seconds, std::function<void()> action) {
    return StartRoutine(Delayed(seconds, std::move(action), false));
}

RoutineHandle Component::Every(double seconds, std::function<void()> action) {
    return StartRoutine(Delayed(seconds, std::move(action), true));
}

void Component::Update() {
    updates = false;
    World::Current().updatingStale = true;
}

void Component::LateUpdate() {
    lateUpdates = false;
    World::Current().lateUpdatingStale = true;
}

void Component::ActivityChanged() {
    if (!IsActive()) {
        StopAllRoutines();
    } else if (!started) {
        World::Current().mayHaveStarts = true;
    }
}

} // namespace engine
