/*
 * Turns numbers, countdowns and ranks into the texts shown to the player, and reads amount texts
 * back into numbers. Wording comes from the translation terms, while this code picks the term and
 * fills in the parts. Countdown texts go through a small cache whose key has to hold everything
 * that TimeLeftText bases its choice on.
 */
#include "game/core/Formatting.h"

#include "engine/Numbers.h"
#include "game/core/MoneyFormat.h"
#include "platform/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;
// Scaling stops here, so larger amounts keep growing in front of the last name: 1e18 has the
// digits 1000 at scale 5.
constexpr int lastShortScale = 5;

} // namespace

std::string FormatShortNumber(double number) {
    // Infinity would stay infinite through every division and end up with a scale name behind it.
    if (!std::isfinite(number)) {
        return engine::ToText(number);
    }
    int scale = 0;
    // 1,234,567 is divided twice, to 1.234567, and gives "1.2" with the name of scale 2.
    while (number >= 1000 && scale < lastShortScale) {
        number /= 1000;
        ++scale;
    }
    std::string digits = engine::ToTrimmed(number, 1);
    // Drops the zero before the decimal point: 0.5 becomes ".5" and -0.5 becomes "-.5".
    if (digits.starts_with('0') || digits.starts_with("-0")) {
        digits.erase(digits.find('0'), 1);
    }
    return digits + MoneyFormat::ScaleName(scale);
}

namespace {

// Splits the total into parts and picks the term by size. For 90061 seconds the parts are 1 hour,
// 1 minute and 1 second beyond one day; from a day upward only days and hours are shown.
std::string TimeLeftText(float currentTimer, std::int64_t total, bool withSeconds) {
    const std::int64_t hours = total % day / hour;
    const std::int64_t minutes = total % hour / minute;
    const std::int64_t seconds = total % minute;
    const auto text = [&](std::string_view term) {
        return platform::Translate(term, {{"hours", std::to_string(hours)},
                                          {"minutes", std::to_string(minutes)},
                                          {"seconds", std::to_string(seconds)}});
    };
    if (total >= day) {
        const double days = static_cast<double>(total / day);
        if (hours == 0) {
            return platform::TranslateCount("Time Days", days);
        }
        return platform::Translate("Time Days Hours",
                                   {{"days", platform::TranslateCount("Time Days", days)},
                                    {"hours", platform::TranslateCount("Time Hours", hours)}});
    }
    // Compares the unrounded timer: 3600.5 counts as more than an hour, but exactly 3600 goes on
    // to the minutes below.
    if (currentTimer > hour) {
        return text(withSeconds || hours == 1 ? "Time Hours Minutes Seconds"
                                              : "Time Hours Minutes");
    }
    if (total >= 2 * minute) {
        return platform::Translate(
            withSeconds ? "Time Minutes Seconds" : "Time Minutes",
            {{"minutes", std::to_string(total / minute)}, {"seconds", std::to_string(seconds)}});
    }
    // Below two minutes the seconds are shown even when the caller did not ask for them.
    return text(total >= minute ? "Time Minute Seconds" : "Time Seconds");
}

/// A text made before, for a count of whole seconds in a language.
struct MadeTimeLeftText {
    TimeLeftKey key;
    std::string text;
};

} // namespace

TimeLeftKey TimeLeftKeyOf(float currentTimer, bool withSeconds) {
    // The hour test is part of the key because 3600 and 3600.5 have the same whole seconds but
    // different texts. The language is in it so that switching does not bring back old wording.
    return {engine::ToInt64(std::floor(currentTimer)), withSeconds, currentTimer > hour,
            platform::CurrentLanguageCode().data()};
}

std::string FormatTimeLeftText(float currentTimer, bool withSeconds) {
    // Countdowns ask for their text in every frame, and it changes once a second: the last few
    // texts are kept, so that several countdowns keep theirs.
    thread_local std::array<MadeTimeLeftText, 8> made;
    thread_local size_t next = 0;
    const TimeLeftKey key = TimeLeftKeyOf(currentTimer, withSeconds);
    const auto found =
        std::ranges::find_if(made, [&](const MadeTimeLeftText& each) { return each.key == key; });
    if (found != made.end()) {
        return found->text;
    }
    // Slots are reused in turn, so the ninth new text replaces the first. Each thread has its own
    // slots and needs no lock.
    auto& slot = made[next++ % made.size()];
    slot = {key, TimeLeftText(currentTimer, key.total, withSeconds)};
    return slot.text;
}

// The unit is part of the term: 'h' looks up "Unit h". It is set smaller than the number.
std::string FormatTimePart(std::int64_t amount, char unit) {
    return fmt::format("{}<size=80%>{}</size>", amount,
                       platform::Translate(std::string("Unit ") + unit));
}

double ParseScaleText(std::string_view scaleText) {
    const auto [number, scale] = MoneyFormat::Split(scaleText);
    if (!scale) {
        return number;
    }
    // With a scale the number is first rounded to float precision; without one it is returned
    // above as it was parsed.
    double amount = static_cast<float>(number);
    // Three tens for each scale step, so scale 2 multiplies by ten six times.
    for (int zeros = 3 * *scale; zeros > 0; --zeros) {
        amount *= 10;
    }
    return amount;
}

// Shares are rounded up, so 1% of 250 is 3 and any positive amount gives at least 1. "Max" rounds
// down to what is really there, and an unknown mode gives 0.
double ConvertPercentage(double amount, std::string_view buyPercentage) {
    constexpr std::pair<std::string_view, double> shares[]{{"1%", 100}, {"10%", 10}, {"50%", 2}};
    for (const auto& [mode, divisor] : shares) {
        if (buyPercentage == mode) {
            return std::ceil(amount / divisor);
        }
    }
    if (buyPercentage == "Max") {
        return std::floor(amount);
    }
    return buyPercentage == "x1" && amount > 0 ? 1 : 0;
}

std::string FormatPlayersRankText(int rank) {
    constexpr std::string_view endings[]{"th", "st", "nd", "rd"};
    const int last = rank % 10;
    // The tens digit rules out 11 to 13: 21 gives "21st", but 11 and 112 get "th".
    const bool special = last >= 1 && last <= 3 && rank % 100 / 10 != 1;
    return fmt::format("{}{}", rank, endings[special ? last : 0]);
}

engine::DateTime ChangeTime(engine::DateTime date, int hours, int minutes, int seconds,
                            int milliseconds) {
    // Date() drops the time of day first, so the parts count from midnight. Dividing by 1000.0
    // keeps fractions: 500 milliseconds add 0.5 seconds, where integer division would add none.
    return date.Date().AddHours(hours).AddMinutes(minutes).AddSeconds(seconds +
                                                                      milliseconds / 1000.0);
}

} // namespace game
