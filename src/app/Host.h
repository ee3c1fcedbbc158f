#pragma once

#include "app/view/GameWindow.h"
#include "game/core/GameRun.h"

#include <QElapsedTimer>
#include <QTimer>

namespace app {

/// Runs the game in the window, in real time, and tells it when the player leaves and returns.
class Host : public QObject {
public:
    Host(platform::BackendClient& backend, platform::Audio& audio, platform::Device& device);
    /// Waits, for a bounded time, for the writes that leaving starts.
    ~Host() override;

    /// Raised with false when the window is minimised, and with true when the game plays again.
    engine::EventOf<bool> PlayingChanged;

private:
    /// The system's clock, which can be held at a moment that has passed.
    class DeviceClock : public engine::SystemClock {
    public:
        engine::DateTime UtcNow() const override { return heldAt.value_or(SystemClock::UtcNow()); }
        std::optional<engine::DateTime> heldAt;
    };

    void Tick();
    void NoticeSuspend();
    void SetMinimised(bool minimised);

    platform::BackendClient& backend;
    platform::Device& device;
    DeviceClock clock;
    game::GameRun run;
    GameWindow window;
    QTimer timer;
    QElapsedTimer sinceFrame;
    engine::DateTime lastTick;
    double secondsSuspended;
};

} // namespace app
