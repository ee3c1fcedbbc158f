#pragma once

#include "engine/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// An amount with at most one decimal and no blank: "1.5K".
std::string FormatShortNumber(double number);
/// The shared countdown text: "1 Days 1 Hours", "2h2m5s", "5m 30s", "59s".
std::string FormatTimeLeftText(float currentTimer, bool withSeconds);
/// What a countdown's text is made from: equal keys give equal texts, so that a countdown can
/// tell without its text whether it would change.
struct TimeLeftKey {
    std::int64_t total = -1;
    bool withSeconds = false;
    bool pastAnHour = false;
    const char* language = nullptr;
    bool operator==(const TimeLeftKey&) const = default;
};
TimeLeftKey TimeLeftKeyOf(float currentTimer, bool withSeconds);
/// One part of a compact duration, its unit ('D', 'H', 'M' or 'S') small: "5<size=80%>M</size>".
std::string FormatTimePart(std::int64_t amount, char unit);
/// Reads an amount text of the title data; the number before a scale name has single precision.
/// Throws std::invalid_argument when the text does not begin with a number.
double ParseScaleText(std::string_view scaleText);
/// How many of `amount` affordable units one tap buys in the mode "x1", "1%", "10%", "50%" or
/// "Max".
double ConvertPercentage(double amount, std::string_view buyPercentage);
/// "1st", "12th", "122nd".
std::string FormatPlayersRankText(int rank);
/// The same day at another time.
engine::DateTime ChangeTime(engine::DateTime date, int hours, int minutes, int seconds,
                            int milliseconds);

} // namespace game
