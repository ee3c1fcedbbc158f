#pragma once

#include "engine/DateTime.h"

namespace engine {

/// A source of calendar time. The device and the server each have their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC.
    virtual TimeSpan UtcOffset() const { return {}; }
};

class SystemClock : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
};

/// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime::FromCivil(2026, 1, 5, 9)) : now(start) {}

    DateTime UtcNow() const override { return now; }
    void Set(DateTime time) { now = time; }
    void Advance(double seconds) { now = now.AddSeconds(seconds); }

private:
    DateTime now;
};

} // namespace engine
