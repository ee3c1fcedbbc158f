#pragma once

#include "engine/DateTime.h"

#include <optional>

namespace game {

/// The timer of a factory run or a train's trip. It follows frame time, time travel and, across a
/// pause, the device's clock; a restart sets it anew from the server's.
class Countdown {
public:
    void Start(double requiredSeconds, double elapsedSeconds = 0);
    void Stop();
    bool IsRunning() const { return running; }

    /// Lets the frame pass. True when the seconds left are no longer what they were.
    bool Advance();
    void Skip(double seconds) { counter += seconds; }
    /// True after a pause too long to take the device's word for, which has not been counted.
    bool OnApplicationPause(bool paused);

    bool IsOver() const { return counter >= required; }
    int SecondsLeft() const;
    float Progress() const;

private:
    bool running = false;
    double required = 0;
    double counter = 0;
    int reportedSeconds = -1;
    std::optional<engine::DateTime> OnGamePauseTimeStamp;
};

} // namespace game
