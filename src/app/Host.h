#pragma once

#include "app/view/GameWindow.h"
#include "game/core/GameRun.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace app {

/// Runs the game in the window, in real time, and tells it when the player leaves and returns.
class Host : public QObject {
public:
    /// `beforeShowing` runs after the first frame, before the window is shown; what it throws
    /// leaves the window unshown.
    Host(platform::BackendClient& backend, platform::Audio& audio, platform::Device& device,
         const std::function<void()>& beforeShowing = {});
    /// Waits, for a bounded time, for the writes that leaving starts.
    ~Host() override;

    /// Logged once, when the main screen has first been drawn and takes taps.
    static constexpr const char* readyMessage = "The main screen is ready";

    /// Raised with false when the window is minimised, and with true when the game plays again.
    engine::EventOf<bool> PlayingChanged;

protected:
    /// Draws at most once for each frame of the game, which comes at the display's rate.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The system's clock, which can be held at a moment that has passed.
    class DeviceClock : public engine::SystemClock {
    public:
        engine::DateTime UtcNow() const override { return heldAt.value_or(SystemClock::UtcNow()); }
        std::optional<engine::DateTime> heldAt;
    };

    void Tick();
    /// The frames due, but nothing of them shown yet; false while the game is away.
    bool RunFrames();
    /// Makes the items of the frames run and lets the window draw them.
    void ShowFrame();
    void TakeAnswers();
    bool LoadWaitsForFrames();
    void NoticeReady();
    void NoticeSuspend();
    void SetMinimised(bool minimised);

    platform::BackendClient& backend;
    platform::Device& device;
    DeviceClock clock;
    game::GameRun run;
    engine::Lifetime subscriptions;
    /// The software renderer would move the animations on a timer of its own, and so draw between
    /// the game's frames as well.
    QAnimationDriver animations;
    GameWindow window;
    QTimer timer;
    QElapsedTimer sinceFrame;
    engine::DateTime lastTick;
    double secondsSuspended;
    bool ready = false;
    bool sceneEntered = false;
    /// Until the backend is known to be open, a tick runs one frame: the frames that follow at once
    /// would take the answers of a backend that failed to open, and report them as the game's own
    /// failures before the failure to open is reported.
    bool opened = false;
    bool drawingDue = false;
    bool drawingHeld = false;
};

} // namespace app
