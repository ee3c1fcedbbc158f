/*
 * Reads the system's clock as UTC and its time zone's offset, both as the engine's ticks of 100
 * nanoseconds.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::UtcNow() const {
    const auto sinceUnix = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0) + TimeSpan{sinceUnix / std::chrono::nanoseconds(100)};
}

TimeSpan SystemClock::UtcOffset() const {
    // The offset is the one in force now, daylight saving included.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

} // namespace engine
