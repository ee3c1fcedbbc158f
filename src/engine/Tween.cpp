/*
 * Builds motions and assembles them into a Timeline that the Tween shares with the world's list.
 * The building methods place tracks and callbacks on it and extend its duration; the playing
 * methods set its direction and state and note it among the timelines that may play. Building
 * needs a timeline, while the playing methods and queries accept a Tween without one.
 */
#include "engine/Tween.h"

#include "engine/Node.h"
#include "engine/Timeline.h"
#include "engine/World.h"

#include <cmath>

namespace engine {
namespace {

float Mix(float from, float to, float t) {
    return std::lerp(from, to, t);
}
Vec2 Mix(Vec2 from, Vec2 to, float t) {
    return {Mix(from.x, to.x, t), Mix(from.y, to.y, t)};
}
// The target must hold a color; a missing start color counts as a default Color.
std::optional<Color> Mix(std::optional<Color> from, std::optional<Color> to, float t) {
    const Color a = from.value_or(Color{});
    return Color{Mix(a.r, to->r, t), Mix(a.g, to->g, t), Mix(a.b, to->b, t), Mix(a.a, to->a, t)};
}

// Works in two stages. The timeline calls the outer function when the track is first shown, which
// reads the start value then, so a motion continues from wherever earlier ones left the node. The
// function it returns sets the mixed value on each update and does nothing once the node is gone.
template <class Value>
Motion PoseMotion(Handle<Node> node, Value Pose::*field, void (Node::*set)(Value), Value to,
                  float seconds, Ease ease) {
    return {seconds, ease, [=]() -> std::function<void(float)> {
                const Value from = node ? node->CurrentPose().*field : to;
                return [=](float t) {
                    if (node) {
                        (node.Get()->*set)(Mix(from, to, t));
                    }
                };
            }};
}

} // namespace

float Eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158f;
    const float left = 1 - t;
    // The ends are returned unchanged, so a motion lands exactly on its start and target.
    if (t <= 0 || t >= 1) {
        return t;
    }
    switch (ease) {
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        // The halves mirror each other and meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
        return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::OutQuart:
        return 1 - left * left * left * left;
    case Ease::InBack:
        // Dips below 0 before it rises: 0.5 gives about -0.088. OutBack mirrors this and passes 1,
        // with about 1.088 at 0.5, so the mixed values leave the range between start and target.
        return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack:
        return 1 - Eased(Ease::InBack, left);
    case Ease::Linear:
        break;
    }
    return t;
}

Motion MoveTo(Node& node, Vec2 offset, float seconds, Ease ease) {
    return PoseMotion(node, &Pose::offset, &Node::SetOffset, offset, seconds, ease);
}
Motion ScaleTo(Node& node, float scale, float seconds, Ease ease) {
    return PoseMotion(node, &Pose::scale, &Node::SetScale, scale, seconds, ease);
}
Motion RotateTo(Node& node, float degrees, float seconds, Ease ease) {
    return PoseMotion(node, &Pose::rotation, &Node::SetRotation, degrees, seconds, ease);
}
Motion FadeTo(Node& node, float alpha, float seconds, Ease ease) {
    return PoseMotion(node, &Pose::alpha, &Node::SetAlpha, alpha, seconds, ease);
}
Motion ColorTo(Node& node, Color color, float seconds, Ease ease) {
    return PoseMotion(node, &Pose::color, &Node::SetColor, std::optional(color), seconds, ease);
}
// Unlike the node motions, the start value is fixed when the motion is made, not when its track
// begins.
Motion ValueTo(double from, double to, float seconds, std::function<void(double)> apply,
               Ease ease) {
    return {seconds, ease, [=] { return [=](float t) { apply(std::lerp(from, to, t * 1.0)); }; }};
}

Tween::Tween(Owner owner) : timeline(std::make_shared<Timeline>()) {
    timeline->owner = std::move(owner);
    World& world = World::Current();
    // The place is the index that the next push_back fills, and must be set before Note, which
    // ignores a timeline without one.
    timeline->place = world.timelines.size();
    world.timelines.push_back(timeline);
    world.tweensMayPlay = true;
    PlayingTimelines::Note(*timeline);
}

void PlayingTimelines::Note(const Timeline& timeline) {
    if (timeline.playing && timeline.place != std::numeric_limits<std::size_t>::max()) {
        Shared<PlayingTimelines>().places.insert(timeline.place);
    }
}

Tween& Tween::Append(Motion motion) {
    timeline->lastStart = timeline->duration;
    return Join(std::move(motion));
}

Tween& Tween::Join(Motion motion) {
    return Insert(timeline->lastStart, std::move(motion));
}

Tween& Tween::Insert(float time, Motion motion) {
    auto& tracks = timeline->tracks;
    timeline->duration = std::max(timeline->duration, time + motion.duration);
    // Keeps the tracks sorted by start, as Show stops at the first that lies ahead. Those with
    // equal starts stay in the order they were added, so the later one is applied last.
    tracks.insert(std::ranges::upper_bound(tracks, time, {}, &Timeline::Track::start),
                  {time, std::move(motion)});
    return *this;
}

// Leaves lastStart alone, so a Join after the interval still starts with the last appended motion.
Tween& Tween::AppendInterval(float seconds) {
    timeline->duration += seconds;
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    return InsertCallback(timeline->duration, std::move(callback));
}

Tween& Tween::InsertCallback(float time, std::function<void()> callback) {
    auto& hooks = timeline->hooks;
    timeline->duration = std::max(timeline->duration, time);
    hooks.insert(std::ranges::upper_bound(hooks, time, {}, &Timeline::Hook::time),
                 {time, std::move(callback)});
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    timeline->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnRewind(std::function<void()> callback) {
    timeline->onRewind = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (timeline) {
        timeline->backwards = false;
        // A timeline already at its end stays idle until it is moved back. One of zero length
        // still plays, so that its callbacks and completion can run.
        timeline->playing = timeline->position < timeline->duration || timeline->duration == 0;
        World::Current().tweensMayPlay = true;
        PlayingTimelines::Note(*timeline);
    }
}

// Plays even from position 0, where the next advance ends it at once and calls onRewind.
void Tween::PlayBackwards() {
    if (timeline) {
        timeline->backwards = timeline->playing = true;
        World::Current().tweensMayPlay = true;
        PlayingTimelines::Note(*timeline);
    }
}

Tween& Tween::Pause() {
    if (timeline) {
        timeline->playing = false;
    }
    return *this;
}

// The seek must come first, because Play checks the position to decide whether anything is left to
// play.
void Tween::Restart() {
    Seek(0);
    Play();
}

// Seeking to 0 undoes the tracks that start later and shows those at 0 at their start values;
// onRewind is not called.
void Tween::Rewind() {
    Seek(0);
    Pause();
}

void Tween::Seek(float time) {
    if (timeline) {
        timeline->Seek(time);
    }
}

void Tween::Kill() {
    if (timeline) {
        timeline->owner = {};
    }
}

bool Tween::IsPlaying() const {
    return timeline && timeline->IsPlaying();
}
float Tween::Duration() const {
    return timeline ? timeline->duration : 0;
}

} // namespace engine
