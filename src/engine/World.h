#pragma once

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/Scene.h"

#include <map>

namespace engine {

/// One run of the game: the scene tree, the frame loop and all process-wide state. One exists at a
/// time; the next one starts from nothing.
class World {
public:
    World(const Clock& deviceClock, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The running world; asked many times a frame, so it is in line.
    static World& Current() {
        if (!current) [[unlikely]] {
            NoWorld();
        }
        return *current;
    }

    /// Answers, start steps, per-frame steps, routines, tweens, late steps, destruction, and last a
    /// change of scene.
    void Frame(double seconds);
    /// Raised first in a frame: the host delivers backend and device answers here.
    Event FrameBegan;
    /// Runs `action` at the start of the next frame, unless its owner is gone by then.
    void Defer(Owner owner, std::function<void()> action);

    // --- Scenes ---
    /// Holds the running scene and the nodes that survive it.
    Node& Root() { return *root; }
    const Handle<Node>& ActiveScene() const { return scene; }
    std::string ActiveSceneName() const { return scene ? scene->NodeName() : ""; }
    /// Replaces a load that is still on its way.
    std::shared_ptr<SceneLoad> LoadScene(const std::string& name);
    /// The load still on its way, if any.
    const SceneLoad* PendingLoad() const { return load.get(); }
    /// Raised after the new scene's creation steps and before its start steps.
    Event SceneLoaded;

    // --- Time and chance ---
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double GameTime() const { return gameTime; }
    std::int64_t FrameCount() const { return frameCount; }
    double timeScale = 1;
    const Clock& deviceClock;
    Random random;

    // --- The player and the machine ---
    /// Leaving is a loss of focus and a pause; returning is the reverse.
    void SetAway(bool away);
    bool IsAway() const { return isAway; }
    void NotePointerDown() { pointerPending = true; }
    bool PointerWentDown() const { return pointerDown; }
    Event LowMemory;

    // --- The routines' own bookkeeping ---
    /// Set when a routine stopped or ended, or a node died, since the routines were last swept;
    /// owners that are not nodes die unseen, so a sweep also comes now and then regardless.
    bool routinesMayBeOver = false;
    /// Set when a routine waits for the end of a frame; the end's pass runs only then.
    bool endOfFrameWaits = false;
    /// No routine that waits for game time wakes before this. Every such wait lowers it and the
    /// frame's pass that looks for the due makes it anew, so that a frame in which none is due
    /// passes over the routines without looking.
    double earliestWake = 0;
    /// The frame whose pass of the routines that wait on game time ran last, and its time.
    std::int64_t routinesPassFrame = -1;
    double routinesPassTime = 0;

    /// Stops every running tween without completing it.
    void KillAllTweens();
    /// The watched nodes that have changed; each must be watched again.
    std::vector<Handle<Node>> TakeChanges() { return std::exchange(changed, {}); }

    /// The one `T` of this run, made on first use: the home of state that outlives scenes.
    template <class T> T& Shared();

private:
    /// The first use of `Shared<T>`, out of line, so that the look-up of every later use
    /// carries none of the making's work.
    template <class T> [[gnu::noinline]] T& MakeShared(std::size_t index);
    [[noreturn]] static void NoWorld();
    static inline World* current = nullptr;

    friend class Component;
    friend class Node;
    friend class Tween;

    using Components = std::vector<Handle<Component>>;
    /// The components whose steps run in every frame, by plain pointer, as a step is called a
    /// hundred times a frame and more. A dead one is left out until the graveyard is emptied,
    /// and taken out before then; one that goes otherwise leaves an empty place behind.
    using Steppers = std::vector<Component*>;
    void Unlist(Component& component);

    void Enrol(Component& component);
    void RunStarts();
    /// A template, so that each step is called as a plain virtual function.
    template <void (Component::*step)(), bool Component::*wanted>
    void RunSteps(Steppers& list, bool& stale);
    void RunRoutines(bool atEndOfFrame);
    void RunTweens();
    void RunDestruction();
    void AdvanceSceneLoad();

    /// By the slot of each type, which is its place in this list: shared state is reached many
    /// times a frame, and a look-up by type compares the types' names.
    std::vector<std::shared_ptr<void>> shared;
    std::unique_ptr<Node> root;
    Handle<Node> scene;
    std::shared_ptr<SceneLoad> load;

    /// Nodes not yet told of their making, by plain pointer: a scene's build makes thousands. One
    /// freed before it was told leaves these lists (`Forget`).
    std::vector<Node*> uncreated;
    /// The room of the last list of nodes told of their making, kept for the next: a scene's
    /// build makes thousands of nodes, a few at a time.
    std::vector<Node*> spareUncreated;
    /// The lists whose nodes are being told of their making now, the innermost last.
    std::vector<std::vector<Node*>*> creating;
    /// Takes a node that is freed before its creation step, or a component before its start,
    /// out of the lists that wait for those.
    void Forget(Node& node);
    void Forget(Component& component);
    /// The room of lists of subtrees that are done with, kept for the next ones.
    std::vector<std::vector<Node*>> spareNodeLists;
    std::vector<Handle<Node>> doomed;
    std::vector<Handle<Node>> changed;
    std::vector<std::unique_ptr<Node>> graveyard;

    /// By plain pointer, as the nodes waiting for their making are.
    std::vector<Component*> unstarted;
    Steppers updating;
    Steppers lateUpdating;
    /// Set when a place in the list was emptied or its component stopped wanting the step, so
    /// that the frame loop need not look at every component's flag after its step.
    bool updatingStale = false;
    bool lateUpdatingStale = false;
    std::vector<RoutineState*> dueRoutines;
    bool mayHaveStarts = false;
    std::vector<std::pair<Owner, std::function<void()>>> deferred;
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<std::shared_ptr<Timeline>> timelines;
    /// False only while no timeline plays: set when one is made or played, and by the advance of
    /// one that goes on playing.
    bool tweensMayPlay = false;

    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double gameTime = 0;
    std::int64_t frameCount = 0;
    bool isAway = false;
    bool pointerPending = false;
    bool pointerDown = false;
};

// Short forms for the running world.
inline float DeltaTime() {
    return World::Current().DeltaTime();
}
inline double GameTime() {
    return World::Current().GameTime();
}
inline DateTime DeviceUtcNow() {
    return World::Current().deviceClock.UtcNow();
}
inline DateTime DeviceLocalNow() {
    return DeviceUtcNow() + World::Current().deviceClock.UtcOffset();
}
inline int RandomRange(int min, int max) {
    return World::Current().random.Range(min, max);
}
inline float RandomRange(float min, float max) {
    return World::Current().random.Range(min, max);
}
inline void Defer(Owner owner, std::function<void()> action) {
    World::Current().Defer(std::move(owner), std::move(action));
}
namespace detail {
std::size_t NewSharedSlot();
/// The place of T's state in every world's list of shared state.
template <class T> std::size_t SharedSlot() {
    static const std::size_t slot = NewSharedSlot();
    return slot;
}
} // namespace detail

template <class T> T& World::Shared() {
    const std::size_t index = detail::SharedSlot<T>();
    if (index < shared.size() && shared[index]) [[likely]] {
        return *static_cast<T*>(shared[index].get());
    }
    return MakeShared<T>(index);
}

template <class T> T& World::MakeShared(std::size_t index) {
    // Made before its place is taken: making it may reach other shared state and grow the list.
    auto made = std::make_shared<T>();
    if (index >= shared.size()) {
        shared.resize(index + 1);
    }
    shared[index] = made;
    return *made;
}

template <class T> T& Shared() {
    return World::Current().Shared<T>();
}

} // namespace engine
