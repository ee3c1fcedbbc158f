#pragma once

#include "game/factory/Countdown.h"
#include "game/factory/ServerClock.h"

namespace game {

/// A train's trip or return: its countdown, the time travel that it has had, and the server's time
/// at which it began. The main game's lanes and the live event's count the same.
class TrainJourney {
public:
    enum class Step { Running, SecondsChanged, Over };

    void Start(int seconds) { countdown.Start(seconds); }
    /// Counts the time since it began on the server's clock.
    void Resume(engine::DateTime serverTime, int seconds);
    void Stop() { countdown.Stop(); }
    bool IsRunning() const { return countdown.IsRunning(); }
    int SecondsLeft() const { return countdown.SecondsLeft(); }
    /// True after a pause too long to take the device's word for.
    bool OnApplicationPause(bool paused) { return countdown.OnApplicationPause(paused); }

    /// Applies time travel still to be counted, then lets the frame pass. `travelled` tells
    /// whether time travel was applied, which the save must keep.
    Step Advance(bool& travelled);
    /// Time travel counts only while the train is away.
    void OnTimeTravel(int seconds) { TimeTraveled += seconds; }
    /// Stamps the server's time, once it is told, with `fallback` until then and if it never is.
    void Stamp(ServerClock& clock, engine::Owner owner, engine::DateTime fallback,
               std::function<void()> then);

    engine::DateTime timeStamp;
    int TimeTraveled = 0;
    int TotalTimeTraveled = 0;

private:
    Countdown countdown;
};

} // namespace game
