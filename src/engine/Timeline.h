#pragma once

#include "engine/Tween.h"

#include <cstddef>
#include <limits>
#include <set>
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
    /// Its place in the world's list of timelines; none once it was swept out of it.
    std::size_t place = std::numeric_limits<std::size_t>::max();

private:
    void Show(float time);
};

/// The places of the timelines that may play, in the order of the world's list, so that a frame
/// passes over the many that stand idle. Every timeline that was made or played since it was last
/// found idle is among them; a place that holds an idle one is only looked at once more.
struct PlayingTimelines {
    std::set<std::size_t> places;

    /// After a timeline was made or played.
    static void Note(const Timeline& timeline);
};

} // namespace engine
