#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    std::int64_t ticks = 0;

    /// Saturates at some ten thousand years, so that sums with dates cannot overflow.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    // The parts of "3 days, 4:05:06".
    int Days() const { return static_cast<int>(ticks / ticksPerSecond / 86400); }
    int Hours() const { return static_cast<int>(ticks / ticksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
};

/// A moment between the years 1 and 9999. The default, the start of year 1, stands for "never".
struct DateTime {
    std::int64_t ticks = 0;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    /// Reads ISO 8601 (an offset is converted to UTC) and "3/14/2024 5:07:09 PM".
    static std::optional<DateTime> Parse(std::string_view text);

    /// "2024-03-14T17:07:09.25Z"
    std::string ToIso() const;
    /// "3/14/2024 5:07:09 PM"
    std::string ToUsText() const;
    double ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {ticks % (86400 * TimeSpan::ticksPerSecond)}; }
    /// Midnight at the start of the day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }

    auto operator<=>(const DateTime&) const = default;
    /// Stays within the years 1 to 9999.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
};

} // namespace engine
