#pragma once

#include "engine/Component.h"

#include <map>
#include <set>

namespace ui {

/// A state machine of timed clips whose hooks the logic waits for. Its view draws from the state's
/// name and progress. It starts in the first state added, and again whenever it is activated.
class Animator : public engine::Component {
public:
    struct Hook {
        float time;
        std::function<void()> run;
    };

    struct Transition {
        /// Empty for any state.
        std::string from;
        std::string to;
        /// Used up by the transition. Without one and without `when`, it waits for the clip's end.
        std::string trigger;
        std::function<bool()> when;
    };

    /// Hooks are in order of time.
    void AddState(std::string name, float seconds = 0, std::vector<Hook> hooks = {});
    /// The first transition that applies is taken.
    void AddTransition(Transition transition);

    /// A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& name) { triggers.insert(name); }
    void ResetTrigger(const std::string& name) { triggers.erase(name); }
    // Parameters are traits too, so the view can read them.
    void SetBool(const std::string& name, bool value) { SetTrait(name, engine::Trait(value)); }
    void SetInteger(const std::string& name, int value) { SetTrait(name, value); }
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;

    void Play(const std::string& name);
    const std::string& State() const { return state; }
    /// From 0 to 1 through the state's clip.
    float Progress() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Clip {
        float seconds;
        std::vector<Hook> hooks;
    };

    bool Applies(const Transition& transition) const;

    std::map<std::string, Clip> clips;
    std::vector<Transition> transitions;
    std::set<std::string> triggers;
    std::string firstState;
    std::string state;
    float time = 0;
    size_t nextHook = 0;
};

} // namespace ui
