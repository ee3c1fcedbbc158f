/*
 * Converts between calendar dates, their texts and a count of 100-nanosecond ticks that is 0 at
 * the start of year 1. Parsing tries the year-first form and then the month-first one, quickly by
 * shape and then by the C library's scanning. The text after the date goes to the finisher of that
 * form, which reads the clock and refuses a text with anything left over. Sums are held between
 * the first tick and the last of year 9999.
 */
#include "engine/DateTime.h"

#include "engine/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t ticksPerDay = 86400 * TimeSpan::ticksPerSecond;
// Days from 1 January of year 1, where the ticks begin, to 1 January 1970, where the chrono days
// begin.
constexpr std::int64_t daysBeforeUnix = 719162;
// The last tick of 31 December 9999: the years 1 to 9999 have 3652059 days.
constexpr std::int64_t maxTicks = 3652059 * ticksPerDay - 1;

chrono::year_month_day CivilOf(DateTime time) {
    // The whole division drops the time of day, so each tick of a day gives the same date.
    return chrono::sys_days(chrono::days(time.ticks / ticksPerDay - daysBeforeUnix));
}

chrono::year_month_day Civil(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

struct Parts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    std::optional<DateTime> Checked() const {
        // The calendar's own check refuses days such as 30 February. Second 60 is refused too, so
        // a leap second does not parse.
        const bool valid = year >= 1 && month >= 1 && day >= 1 && Civil(year, month, day).ok() &&
                           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
                           second < 60;
        if (!valid) {
            return std::nullopt;
        }
        return DateTime::FromCivil(year, month, day, hour, minute, second);
    }
};

/// Reads the start of a text of the shape, in which each run of 'd' and 'D' is a number of as
/// many digits as there are letters, those of 'D' being optional, and any other character stands
/// for itself. A text whose numbers have no sign or space before them reads so to the numbers that
/// the C library's scanning would give, at a small part of its cost: the service's and the
/// catalog's times are read often. Gives how many characters were read; the fields are set only
/// when the whole shape is there.
std::optional<size_t> ReadShape(const char* text, std::string_view shape,
                                std::initializer_list<int*> fields) {
    // Numbers wait here until the whole shape has matched, so a mismatch leaves the fields as they
    // were. There is room for three; `at` throws beyond that.
    std::array<int, 3> read{};
    size_t count = 0;
    size_t at = 0;
    for (size_t step = 0; step < shape.size();) {
        if (shape[step] != 'd' && shape[step] != 'D') {
            // The null that ends the text equals no sign of a shape, so reading stops there.
            if (text[at] != shape[step]) {
                return std::nullopt;
            }
            ++at;
            ++step;
            continue;
        }
        size_t needed = 0;
        size_t most = 0;
        // For "dD" one digit is needed and two are taken at most: "7:" gives 7, while "123" gives
        // 12 and leaves the 3 to fail against the shape's next sign.
        for (; step < shape.size() && (shape[step] == 'd' || shape[step] == 'D'); ++step) {
            needed += shape[step] == 'd';
            ++most;
        }
        int value = 0;
        size_t digits = 0;
        for (; digits < most && text[at] >= '0' && text[at] <= '9'; ++digits, ++at) {
            value = value * 10 + (text[at] - '0');
        }
        if (digits < needed) {
            return std::nullopt;
        }
        read.at(count++) = value;
    }
    size_t index = 0;
    for (int* field : fields) {
        *field = read.at(index++);
    }
    return at;
}

/// Reads "17:07" or "17:07:09" after one separating character; returns what follows.
const char* ReadClock(const char* text, Parts& parts) {
    int used = 0;
    // A date alone is midnight, as the parts start at zero.
    if (!*text) {
        return text;
    }
    // The separating character is skipped whatever it is: a 'T', a space or the sign of a zone's
    // offset.
    if (const auto read = ReadShape(text + 1, "dD:dD", {&parts.hour, &parts.minute})) {
        used = static_cast<int>(*read);
    } else if (std::sscanf(text + 1, "%2d:%2d%n", &parts.hour, &parts.minute, &used) != 2) {
        // Handing back the text unread lets the caller see that something is left over and refuse
        // it.
        return text;
    }
    text += 1 + used;
    // Seconds may be missing and then stay 0.
    if (const auto read = ReadShape(text, ":dD", {&parts.second})) {
        text += *read;
    } else if (std::sscanf(text, ":%2d%n", &parts.second, &used) == 1) {
        text += used;
    }
    return text;
}

std::optional<DateTime> FinishIso(const char* rest, Parts parts) {
    rest = ReadClock(rest, parts);
    TimeSpan shift;
    if (*rest == '.') {
        std::int64_t unit = TimeSpan::ticksPerSecond;
        while (*++rest >= '0' && *rest <= '9') {
            // The unit shrinks tenfold before each digit counts: ".25" adds 2 * 1000000 and 5 *
            // 100000, which is 2500000 ticks. From the eighth digit on the unit is 0, so finer
            // digits are read but add nothing.
            shift.ticks += (*rest - '0') * (unit /= 10);
        }
    }
    if (*rest == '+' || *rest == '-') {
        const int sign = *rest == '+' ? 1 : -1;
        Parts zone;
        rest = ReadClock(rest, zone);
        // A zone ahead of UTC is taken off: "12:00+02:00" becomes 10:00 UTC. A text with no zone
        // is taken as UTC already.
        shift = shift - TimeSpan::FromMinutes(sign * (zone.hour * 60 + zone.minute));
    } else if (*rest == 'Z') {
        ++rest;
    }
    const auto time = parts.Checked();
    return time && !*rest ? std::optional(*time + shift) : std::nullopt;
}

std::optional<DateTime> FinishUs(const char* rest, Parts parts) {
    const std::string_view half = ReadClock(rest, parts);
    if ((half == " AM" || half == " PM") && parts.hour >= 1 && parts.hour <= 12) {
        // The remainder turns 12 into 0 before the half day is added: 12 AM is hour 0, 12 PM is 12
        // and 5 PM is 17. Without AM or PM the hour is read as one of 24.
        parts.hour = parts.hour % 12 + (half == " PM" ? 12 : 0);
    } else if (!half.empty()) {
        return std::nullopt;
    }
    return parts.Checked();
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // The bound also keeps sums in range: a time and a span of at most `maxTicks` each add up
    // within 64 bits.
    return {std::clamp(ToInt64(RoundHalfEven(seconds * ticksPerSecond)), -maxTicks, maxTicks)};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const auto days = chrono::sys_days(Civil(year, month, day)).time_since_epoch().count();
    return DateTime{(days + daysBeforeUnix) * ticksPerDay}.AddSeconds(hour * 3600 + minute * 60 +
                                                                      second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{daysBeforeUnix * ticksPerDay}.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // A view need not end in a null, which the reading below relies on.
    const std::string copy(text);
    Parts at;
    int used = 0;
    if (copy.empty()) {
        return std::nullopt;
    }
    if (const auto read = ReadShape(copy.c_str(), "dDDD-dD-dD", {&at.year, &at.month, &at.day})) {
        return FinishIso(copy.c_str() + *read, at);
    }
    // A text that begins with digits and a slash is no date of the first form.
    if (const auto read = ReadShape(copy.c_str(), "dD/dD/dDDD", {&at.month, &at.day, &at.year})) {
        return FinishUs(copy.c_str() + *read, at);
    }
    // Scanning takes what the shapes do not, such as spaces before a number.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%n", &at.year, &at.month, &at.day, &used) == 3) {
        return FinishIso(copy.c_str() + used, at);
    }
    if (std::sscanf(copy.c_str(), "%2d/%2d/%4d%n", &at.month, &at.day, &at.year, &used) == 3) {
        return FinishUs(copy.c_str() + used, at);
    }
    return std::nullopt;
}

std::string DateTime::ToIso() const {
    std::string fraction = fmt::format(".{:07}", ticks % TimeSpan::ticksPerSecond);
    // Trailing zeros go, and the point with them if no digit is left: ".2500000" becomes ".25" and
    // ".0000000" becomes empty, since `npos` + 1 is 0.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", Year(), Month(), Day(), Hour(),
                       Minute(), Second(), fraction);
}

std::string DateTime::ToUsText() const {
    // Hours run 12, 1 to 11 in each half: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12
    // + 1 = 1. Fractions of a second are left out.
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", Month(), Day(), Year(),
                       (Hour() + 11) % 12 + 1, Minute(), Second(), Hour() < 12 ? "AM" : "PM");
}

double DateTime::ToUnixSeconds() const {
    return (*this - FromUnixSeconds(0)).TotalSeconds();
}
int DateTime::Year() const {
    return static_cast<int>(CivilOf(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilOf(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilOf(*this).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // A sum outside the calendar stops at its first or last tick.
    return {std::clamp<std::int64_t>(ticks + span.ticks, 0, maxTicks)};
}

} // namespace engine
