#pragma once

#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {

/// A node that takes part in the frame loop. A feature overrides the steps it needs.
class Component : public Node {
public:
    Component();
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Runs the routine at once, up to its first wait. It ends when this component is deactivated
    /// or destroyed, and never starts on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// A routine that only waits and then acts.
    RoutineHandle After(double seconds, std::function<void()> action);
    /// A routine that acts after each `seconds`.
    RoutineHandle Every(double seconds, std::function<void()> action);
    /// A new tween that this component owns.
    Tween Animate() { return Tween(this); }

protected:
    /// Once, before the first frame in which the component is active.
    virtual void Start() {}
    // A component that does not override these is asked only once.
    virtual void Update();
    virtual void LateUpdate();

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    void ActivityChanged() override;

private:
    friend class World;

    std::vector<RoutineHandle> hostedRoutines;
    bool started = false;
    /// In the world's lists of steps, which hold plain pointers.
    bool listed = false;
    bool updates = true;
    bool lateUpdates = true;
};

} // namespace engine
