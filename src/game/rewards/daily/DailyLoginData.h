#pragma once

#include "engine/DateTime.h"
#include "game/core/RewardModels.h"

namespace game {

struct DailyLoginItem {
    int Day = 0;
    std::vector<MagnorClasses::DailyLoginReward> Rewards;
    ENGINE_RECORD(DailyLoginItem, Day, Rewards);
};

/// The title-data key "DailyLogin".
struct DailyLoginData {
    std::vector<DailyLoginItem> Logins;
    ENGINE_RECORD(DailyLoginData, Logins);
};

/// The calendar has a tile for each of these days; every seventh is a large one with a chest.
inline constexpr int calendarDays = 28;
constexpr bool IsLargeDay(int day) {
    return day % 7 == 0;
}

/// Days count from the date of the first login, at the hour at which a day begins; the first is
/// available at once.
inline engine::DateTime LoginDayDate(engine::DateTime firstLogin, int utcOffset, int day) {
    return firstLogin.Date().AddHours(utcOffset).AddDays(day < 2 ? -1 : day - 1);
}

} // namespace game
