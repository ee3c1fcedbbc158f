/*
 * Plays a timeline by showing its tracks at a position and running the hooks passed on the way.
 * Advance moves by elapsed time and Seek jumps; both end in Show, which relies on tracks being
 * sorted by start. A track's progress of -1 means that it has not begun or was undone.
 */
#include "engine/Timeline.h"

#include <algorithm>
#include <ranges>

namespace engine {

void Timeline::Show(float time) {
    position = time;
    // Tracks that lie ahead again are undone last first, so that the earliest start value wins.
    for (Track& track : tracks | std::views::reverse) {
        if (time < track.start && track.progress >= 0) {
            track.apply(0);
            track.progress = -1;
        }
    }
    for (Track& track : tracks) {
        if (time < track.start) {
            break;
        }
        const float length = track.motion.duration;
        // A track from 1 lasting 2 is at 0.5 at time 2. One of zero length goes straight to 1,
        // without a division by zero.
        const float progress = time >= track.start + length ? 1 : (time - track.start) / length;
        if (!track.apply) {
            track.apply = track.motion.begin();
        }
        if (std::exchange(track.progress, progress) != progress) {
            track.apply(Eased(track.motion.ease, progress));
        }
    }
}

void Timeline::Seek(float time) {
    if (!owner.IsAlive()) {
        return;
    }
    for (Track& track : tracks) {
        track.progress = track.progress < 0 ? -1 : 2; // Shown anew even where it had ended.
    }
    Show(std::clamp(time, 0.f, duration));
    // Hooks jumped over do not run; one exactly at the new position is still to come.
    nextHook = std::ranges::lower_bound(hooks, position, {}, &Hook::time) - hooks.begin();
}

void Timeline::Advance(float seconds) {
    if (backwards) {
        Seek(position - seconds);
    } else {
        const float target = std::min(position + seconds, duration);
        while (nextHook < hooks.size() && hooks[nextHook].time <= target) {
            const size_t index = nextHook++;
            Show(hooks[index].time);
            // Copied, because the callback may add hooks and so move the vector's elements.
            const auto run = hooks[index].run;
            run();
            if (!IsPlaying() || backwards || nextHook != index + 1) {
                return; // The callback took over.
            }
        }
        Show(target);
    }
    // Exact comparison works, as the position was clamped to these very limits.
    if (IsPlaying() && position == (backwards ? 0 : duration)) {
        playing = false;
        if (const auto ended = backwards ? onRewind : onComplete) {
            ended();
        }
    }
}

} // namespace engine
