#pragma once

#include "engine/Geometry.h"
#include "engine/Lifetime.h"

#include <functional>

namespace engine {

class Node;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutQuart, InBack, OutBack };

float Eased(Ease ease, float progress);

/// One change over time. It starts from whatever value it finds when it first begins.
struct Motion {
    float duration = 0;
    Ease ease = Ease::Linear;
    /// Gives the function that applies a progress from 0 to 1.
    std::function<std::function<void(float)>()> begin;
};

Motion MoveTo(Node& node, Vec2 offset, float seconds, Ease ease = Ease::OutQuad);
Motion ScaleTo(Node& node, float scale, float seconds, Ease ease = Ease::OutQuad);
Motion RotateTo(Node& node, float degrees, float seconds, Ease ease = Ease::OutQuad);
Motion FadeTo(Node& node, float alpha, float seconds, Ease ease = Ease::OutQuad);
Motion ColorTo(Node& node, Color color, float seconds, Ease ease = Ease::OutQuad);
Motion ValueTo(double from, double to, float seconds, std::function<void(double)> apply,
               Ease ease = Ease::OutQuad);

struct Timeline;

/// A handle to a sequence of motions and callbacks on game time. It plays from the frame it is
/// made in, stops with its owner, and can be played again for as long as a handle is kept.
class Tween {
public:
    /// An empty handle, on which playing and stopping do nothing.
    Tween() = default;
    explicit Tween(Owner owner);

    // --- Building ---
    Tween& Append(Motion motion);
    /// Starts together with the motion appended last.
    Tween& Join(Motion motion);
    Tween& Insert(float time, Motion motion);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);
    Tween& InsertCallback(float time, std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    /// Runs when playing backwards reaches the start.
    Tween& OnRewind(std::function<void()> callback);

    // --- Playing ---
    void Play();
    void PlayBackwards();
    Tween& Pause();
    void Restart();
    /// Back to the start, paused.
    void Rewind();
    /// Jumps without running callbacks.
    void Seek(float time);
    /// Stops for good, without completing.
    void Kill();

    bool IsPlaying() const;
    float Duration() const;

private:
    std::shared_ptr<Timeline> timeline;
};

} // namespace engine
