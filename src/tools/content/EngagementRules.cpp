/*
 * Tests the rewards that bring players back: the login calendar, the drops of the puff table and
 * the chances of the prize wheel. The first two share `ServerCanGrant`, which accepts three
 * built-in currencies and whatever the catalog holds, so that no reward is promised that cannot be
 * handed out.
 */
#include "game/rewards/ChestRecords.h"
#include "game/rewards/daily/DailyLoginData.h"
#include "game/rewards/wheel/GameController.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

bool ServerCanGrant(const Check& check, const std::string& type) {
    return type == "cash" || type == "diamonds" || type == "research" ||
           check.content.FindItem(type);
}

void CheckDailyLogin(Check& check) {
    // A missing offset throws here, and the calendar below is then not tested in that run.
    const int hour = check.content.TitleData("Settings").at("DailyLoginUTCOffset");
    check.Require(hour >= 0 && hour <= 23, "DailyLoginUTCOffset must be an hour of the day");
    const auto logins = check.Title<game::DailyLoginData>("DailyLogin").Logins;
    check.Require(logins.size() == game::calendarDays, "the calendar has {} days",
                  game::calendarDays);
    for (int day = 1; const game::DailyLoginItem& login : logins) {
        int chests = 0;
        for (const auto& reward : login.Rewards) {
            const bool isChest = game::IsChestId(reward.ItemName);
            chests += isChest;
            // Blueprint chests and super managers are refused even though the catalog may hold
            // them. A chest comes one at a time, while other rewards need any amount above 0.
            check.Require(
                ServerCanGrant(check, reward.ItemName) && reward.ItemName != "blueprints_chest" &&
                    !reward.ItemName.ends_with("SuperManager") && game::RarityOf(reward.Rarity) &&
                    (isChest ? reward.Quantity == 1 : reward.Quantity > 0),
                "day {} cannot give this {}", day, reward.ItemName);
        }
        check.Require(login.Day == day, "day {} is out of order", login.Day);
        // A large day with one chest and some cash has 1 chest among 2 rewards and passes; the
        // same two rewards on a small day fail.
        check.Require(game::IsLargeDay(day) ? chests == 1 && login.Rewards.size() > 1
                                            : chests == 0 && login.Rewards.size() == 1,
                      "day {}: a large day has one chest and more, a small day one other reward",
                      day);
        ++day;
    }
}

void CheckPuffDrops(Check& check) {
    const std::set<std::string> credited{"workers", "buds", "extracts", "munchies"};
    for (const engine::Json& row : check.content.Table("PuffDrops")) {
        const std::string drop = row.at("drop");
        // What the game credits itself is measured in minutes. Other drops must not have minutes,
        // and need a sum above 0: no fixed amount and 2 per level is enough.
        check.Require(credited.contains(drop)
                          ? row.value("minutes", 0) > 0
                          : ServerCanGrant(check, drop) && !row.contains("minutes") &&
                                row.value("amount", 0) + row.value("perLevel", 0) > 0,
                      "{} needs minutes if the game credits it, and otherwise an amount", drop);
        check.Require((row.at("type") == "Normal" || row.at("type") == "Video") &&
                          row.at("weight") > 0,
                      "{} needs a type and a weight", drop);
    }
}

void CheckPrizeWheel(Check& check) {
    const auto fault = game::FortuneWheel::FaultOfChances(game::FortuneWheel::SectorChances());
    // The message's arguments are evaluated even when there is no fault, hence the empty fallback.
    check.Require(!fault, "the prize wheel: {}", fault.value_or(""));
}

const Rule rules[] = {{"DailyLogin", CheckDailyLogin},
                      {"PuffDrops", CheckPuffDrops},
                      {"PrizeWheel", CheckPrizeWheel}};

} // namespace
} // namespace content
