#include "engine/World.h"

#include "engine/Guard.h"
#include "engine/Timeline.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace engine {
namespace {

constexpr float readyProgress = 0.9f;
constexpr float progressPerFrame = 0.3f;
/// Six frames of 1/60 s must count as 0.1 s, whatever the sum's last digits.
constexpr double timeTolerance = 1e-6;

} // namespace

World::World(const Clock& deviceClock, std::uint64_t seed)
    : deviceClock(deviceClock), random(seed) {
    if (current) {
        throw std::logic_error("a world already exists");
    }
    current = this;
    root = std::make_unique<Node>();
}

World::~World() {
    root->DestroyImmediate();
    // Everything is dead now and still stands, so the lists can go before it does.
    for (Component* component : updating) {
        if (component) {
            component->listed = false;
        }
    }
    for (Component* component : lateUpdating) {
        if (component) {
            component->listed = false;
        }
    }
    updating.clear();
    lateUpdating.clear();
    routines.clear();
    timelines.clear();
    deferred.clear();
    graveyard.clear();
    root.reset();
    // Emptied one by one before the list goes, so that state whose end reaches other shared state
    // finds the list whole.
    for (auto slot = shared.rbegin(); slot != shared.rend(); ++slot) {
        slot->reset();
    }
    shared.clear();
    current = nullptr;
}

namespace detail {

std::size_t NewSharedSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

} // namespace detail

void World::NoWorld() {
    throw std::logic_error("no world is running");
}

void World::Frame(double seconds) {
    ++frameCount;
    unscaledDeltaTime = static_cast<float>(seconds);
    deltaTime = static_cast<float>(seconds * timeScale);
    gameTime += seconds * timeScale;
    pointerDown = std::exchange(pointerPending, false);

    const auto due = std::exchange(deferred, {});
    Guard([this] { FrameBegan.Raise(); });
    for (const auto& [owner, action] : due) {
        if (owner.IsAlive()) {
            Guard(action);
        }
    }
    RunStarts();
    RunSteps<&Component::Update, &Component::updates>(updating, updatingStale);
    RunRoutines(false);
    RunTweens();
    RunSteps<&Component::LateUpdate, &Component::lateUpdates>(lateUpdating, lateUpdatingStale);
    RunRoutines(true);
    RunDestruction();
    AdvanceSceneLoad();
}

void World::Defer(Owner owner, std::function<void()> action) {
    deferred.emplace_back(std::move(owner), std::move(action));
}

void World::Enrol(Component& component) {
    unstarted.push_back(&component);
    mayHaveStarts = true;
}

void World::Forget(Node& node) {
    std::ranges::replace(uncreated, &node, nullptr);
    for (std::vector<Node*>* list : creating) {
        std::ranges::replace(*list, &node, nullptr);
    }
}

void World::Forget(Component& component) {
    std::ranges::replace(unstarted, &component, nullptr);
}

void World::RunStarts() {
    // A start step may make or activate further components; they start in this frame too.
    while (std::exchange(mayHaveStarts, false)) {
        for (size_t i = 0; i < unstarted.size(); ++i) {
            Component* component = unstarted[i];
            if (component && component->IsAlive() && component->IsActive()) {
                component->started = true;
                component->listed = true;
                updating.push_back(component);
                lateUpdating.push_back(component);
                Guard([component] { component->Start(); });
            }
        }
        std::erase_if(unstarted,
                      [](Component* each) { return !each || !each->IsAlive() || each->started; });
    }
}

template <void (Component::*step)(), bool Component::*wanted>
void World::RunSteps(Steppers& list, bool& stale) {
    // A component that died in this frame still stands, inactive, until the graveyard is emptied.
    for (Component* component : list) {
        if (component && component->IsActive()) {
            Guard([=] { (component->*step)(); });
        }
    }
    if (std::exchange(stale, false)) {
        std::erase_if(list, [](Component* each) { return !each || !(each->*wanted); });
    }
}

void World::Unlist(Component& component) {
    component.listed = false;
    updatingStale = true;
    lateUpdatingStale = true;
    for (Steppers* list : {&updating, &lateUpdating}) {
        std::ranges::replace(*list, &component, nullptr);
    }
}

void World::RunRoutines(bool atEndOfFrame) {
    // Every routine that waits for the end of a frame is due then; when none waits, there is
    // nothing to look for.
    if (atEndOfFrame && !std::exchange(endOfFrameWaits, false)) {
        return;
    }
    // Nor is any due before the earliest wake; the routines that are not due now give the next
    // one, and those resumed below lower it again as they wait.
    const double dueBy = gameTime + timeTolerance;
    if (!atEndOfFrame) {
        routinesPassFrame = frameCount;
        routinesPassTime = gameTime;
        if (dueBy < earliestWake) {
            return;
        }
    }
    // The list of those due is kept between frames, so that its room is not made anew twice a
    // frame; a routine resumed here that runs routines in turn gets a list of its own.
    std::vector<RoutineState*> due = std::move(dueRoutines);
    due.clear();
    const std::int64_t frame = frameCount;
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& routine : routines) {
        if (routine->atEndOfFrame != atEndOfFrame) {
            continue;
        }
        if (routine->wakeFrame <= frame && routine->wakeTime <= dueBy) {
            due.push_back(routine.get());
        } else {
            earliest = std::min(earliest, routine->wakeTime);
        }
    }
    if (!atEndOfFrame) {
        earliestWake = earliest;
    }
    if (!std::ranges::is_sorted(due, {}, &RoutineState::wakeTime)) {
        std::ranges::stable_sort(due, {}, &RoutineState::wakeTime);
    }
    for (RoutineState* routine : due) {
        routine->Resume();
    }
    dueRoutines = std::move(due);
}

void World::RunTweens() {
    // Most timelines stand idle; those nobody holds any more are swept out now and then, not in
    // every frame.
    constexpr std::int64_t framesBetweenSweeps = 32;
    const bool sweep = frameCount % framesBetweenSweeps == 0;
    // When none played after the last frame's advance and none was made or played since, there
    // is nothing to advance.
    if (!std::exchange(tweensMayPlay, false) && !sweep) {
        return;
    }
    auto& playing = Shared<PlayingTimelines>().places;
    const size_t count = timelines.size();
    if (!sweep) {
        // Only the places of those that may play, in the list's order: one made in this pass is
        // left to the next frame, and one played in it is advanced if it lies further on.
        for (auto at = playing.begin(); at != playing.end() && *at < count;) {
            Timeline& timeline = *timelines[*at];
            if (timeline.IsPlaying()) {
                Guard([&] { timeline.Advance(deltaTime); });
                tweensMayPlay = tweensMayPlay || timeline.IsPlaying();
            }
            at = timeline.playing ? std::next(at) : playing.erase(at);
        }
        return;
    }
    bool stale = false;
    for (size_t i = 0; i < count; ++i) {
        Timeline& timeline = *timelines[i];
        if (timeline.IsPlaying()) {
            Guard([&] { timeline.Advance(deltaTime); });
            tweensMayPlay = tweensMayPlay || timeline.IsPlaying();
        } else if (!timeline.owner.IsAlive() || timelines[i].use_count() == 1) {
            timeline.owner = {};
            stale = true;
        }
    }
    if (stale) {
        std::erase_if(timelines, [](const auto& each) {
            if (!each->owner.IsAlive()) {
                each->place = std::numeric_limits<size_t>::max();
                return true;
            }
            return false;
        });
    }
    // The places move with the sweep; those that play are noted again.
    playing.clear();
    for (size_t i = 0; i < timelines.size(); ++i) {
        timelines[i]->place = i;
        if (timelines[i]->playing) {
            playing.insert(playing.end(), i);
        }
    }
}

void World::KillAllTweens() {
    for (const auto& timeline : timelines) {
        if (timeline->playing) {
            timeline->owner = {};
        }
    }
}

void World::RunDestruction() {
    routinesMayBeOver = routinesMayBeOver || !doomed.empty();
    while (!doomed.empty()) {
        for (const auto& node : std::exchange(doomed, {})) {
            if (node) {
                node->DestroyImmediate();
            }
        }
    }
    // A routine that is over is only passed over until then, so the sweep can wait for a hint
    // that one may be, or for the next of every few frames.
    constexpr std::int64_t framesBetweenSweeps = 32;
    if (std::exchange(routinesMayBeOver, false) || frameCount % framesBetweenSweeps == 0) {
        std::erase_if(routines, [](const auto& each) { return each->IsOver(); });
    }
    if (!graveyard.empty()) {
        const auto dead = [](Component* each) {
            if (each && !each->IsAlive()) {
                each->listed = false;
            }
            return !each || !each->listed;
        };
        std::erase_if(updating, dead);
        std::erase_if(lateUpdating, dead);
    }
    graveyard.clear();
}

std::shared_ptr<SceneLoad> World::LoadScene(const std::string& name) {
    if (!SceneExists(name)) {
        throw std::invalid_argument("there is no scene named " + name);
    }
    return load = std::make_shared<SceneLoad>(SceneLoad{name});
}

void World::AdvanceSceneLoad() {
    if (!load) {
        return;
    }
    load->progress = std::min(load->progress + progressPerFrame, readyProgress);
    if (!load->allowActivation) {
        return;
    }
    const auto arriving = std::exchange(load, nullptr);
    if (scene) {
        scene->DestroyImmediate();
    }
    {
        Node::BuildScope scope;
        scene = root->Add(arriving->name);
        BuildScene(arriving->name, *scene);
        scope.Finish();
    }
    Log("Entered the scene " + arriving->name);
    arriving->progress = 1;
    arriving->isDone = true;
    Guard([this] { SceneLoaded.Raise(); });
    // Before any answer is delivered, so that no callback meets a scene that is half set up.
    RunStarts();
}

void World::SetAway(bool away) {
    if (std::exchange(isAway, away) == away) {
        return;
    }
    const auto found = root->FindAll<Component>();
    const Components components(found.begin(), found.end());
    const auto tell = [&components](void (Component::*step)(bool), bool value) {
        for (const auto& component : components) {
            if (component && component->IsActive()) {
                Guard([&] { (component.Get()->*step)(value); });
            }
        }
    };
    if (away) {
        tell(&Component::OnApplicationFocus, false);
        tell(&Component::OnApplicationPause, true);
    } else {
        tell(&Component::OnApplicationPause, false);
        tell(&Component::OnApplicationFocus, true);
    }
}

} // namespace engine
