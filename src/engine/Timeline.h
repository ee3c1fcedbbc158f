#pragma once

#include "engine/Tween.h"

#include <vector>

namespace engine {

/// What a `Tween` refers to, and the world advances.
struct Timeline {
    struct Track {
        float start;
        Motion motion;
        std::function<void(float)> apply;
        float progress = -1;
    };
    struct Hook {
        float time;
        std::function<void()> run;
    };

    bool IsPlaying() const { return playing && owner.IsAlive(); }
    void Advance(float seconds);
    void Seek(float time);

    Owner owner;
    std::vector<Track> tracks;
    /// Sorted by time; those before `nextHook` have run.
    std::vector<Hook> hooks;
    size_t nextHook = 0;
    std::function<void()> onComplete;
    std::function<void()> onRewind;
    float duration = 0;
    float lastStart = 0;
    float position = 0;
    bool playing = true;
    bool backwards = false;

private:
    void Show(float time);
};

} // namespace engine
