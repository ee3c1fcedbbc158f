/*
 * Steps named clips through time and moves between them by transitions. Each update takes at most
 * one transition, advances the clock of the state it then stands in, and runs the hooks that the
 * clock has reached. Transitions and activation both go through Play, which sets the clock and the
 * hook index back together.
 */
#include "engine/ui/Animator.h"

#include "engine/World.h"

namespace ui {

void Animator::AddState(std::string name, float seconds, std::vector<Hook> hooks) {
    if (clips.empty()) {
        firstState = state = name;
    }
    clips[std::move(name)] = {seconds, std::move(hooks)};
}

void Animator::AddTransition(Transition transition) {
    transitions.push_back(std::move(transition));
}

bool Animator::GetBool(const std::string& name) const {
    return std::get<bool>(Traits().value_or(name, false));
}

int Animator::GetInteger(const std::string& name) const {
    return static_cast<int>(std::get<double>(Traits().value_or(name, 0.0)));
}

void Animator::Play(const std::string& name) {
    if (!clips.contains(name)) {
        throw std::invalid_argument(Path() + " has no state " + name);
    }
    state = name;
    time = 0;
    nextHook = 0;
    MarkChanged();
}

float Animator::Progress() const {
    const float seconds = clips.empty() ? 0 : clips.at(state).seconds;
    return seconds > 0 ? time / seconds : 1;
}

void Animator::OnEnable() {
    if (!clips.empty()) {
        Play(firstState);
    }
}

bool Animator::Applies(const Transition& transition) const {
    if (!transition.from.empty() && transition.from != state) {
        return false;
    }
    if (transition.trigger.empty() && !transition.when) {
        // A clip of zero seconds has progress 1 from the start, so without the check on hooks it
        // could be left before they ran.
        return Progress() >= 1 && nextHook == clips.at(state).hooks.size();
    }
    return (transition.trigger.empty() || triggers.contains(transition.trigger)) &&
           (!transition.when || transition.when());
}

void Animator::Update() {
    if (clips.empty()) {
        return;
    }
    for (const Transition& transition : transitions) {
        if (Applies(transition)) {
            triggers.erase(transition.trigger);
            Play(transition.to);
            break;
        }
    }
    const Clip& clip = clips.at(state);
    // The clock stops at the clip's length, and a later hook is due there: one at 2 s in a 1.5 s
    // clip runs at 1.5 s.
    Change(time, std::min(time + engine::DeltaTime(), clip.seconds));
    // A hook may play another state or deactivate the animator.
    while (IsActive() && &clips.at(state) == &clip && nextHook < clip.hooks.size() &&
           std::min(clip.hooks[nextHook].time, clip.seconds) <= time) {
        // The index moves on before the call, so that a hook which plays this same state again
        // leaves it at 0.
        clip.hooks[nextHook++].run();
    }
}

} // namespace ui
