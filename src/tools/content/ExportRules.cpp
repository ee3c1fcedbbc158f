/*
 * Checks the ranking rewards and the race calendar that come out of an export plan built from the
 * content. The plan is built once; both of its tier lists go through the same tier check, and
 * events and seasons are then requested at three moments counted from the first race's start. A
 * broken rule is reported through Require, and the checks carry on after it.
 */
#include "server/export/ExportPlan.h"
#include "tools/content/ContentCheck.h"

#include <set>

namespace content {
namespace {

using engine::DateTime;

void CheckTiers(Check& check, const std::vector<server::Tier>& tiers, const std::string& list) {
    const std::string singles[] = {"1st", "2nd", "3rd", "4th", "5th"};
    std::set<std::string> titles;
    for (std::size_t index = 0; const server::Tier& tier : tiers) {
        check.Require(titles.insert(tier.Title).second, "{}: \"{}\" is there twice", list,
                      tier.Title);
        // The index test comes first, so singles is read only at 0 to 4. Later titles are searched
        // for "1st" at any position, which rules out "21st" as well.
        check.Require(index < 5 ? tier.Title == singles[index]
                                : tier.Title.find("1st") == std::string::npos,
                      "{}: \"1st\" to \"5th\" come first, and no other title holds \"1st\"", list);
        check.Require(!tier.Rewards.empty() && tier.Rewards.size() <= 4,
                      "{}: \"{}\" has one to four rewards", list, tier.Title);
        for (const server::TierReward& reward : tier.Rewards) {
            // A name that ends in "SuperManager" passes without a catalog item, as do the two
            // currencies.
            check.Require(reward.Quantity > 0 &&
                              (reward.ItemName == "diamonds" || reward.ItemName == "cash" ||
                               reward.ItemName.ends_with("SuperManager") ||
                               check.content.FindItem(reward.ItemName)),
                          "{}: \"{}\" cannot give {}", list, tier.Title, reward.ItemName);
        }
        ++index;
    }
    // Together with the title rule this needs at least six tiers: in a list of five, the last
    // title would have to be both "5th" and "Top 100%".
    check.Require(!tiers.empty() && tiers.back().Title == "Top 100%" && tiers.back().IsPercentile &&
                      tiers.back().Percentile == 100,
                  "{}: \"Top 100%\" is the last tier and holds everyone", list);
}

/// What the service writes, at times around the plan's start and a year on.
void CheckExportPlan(Check& check) {
    const server::ExportPlan plan = server::ExportPlan::Of(check.content);
    CheckTiers(check, plan.Ranks, "Ranks");
    CheckTiers(check, plan.SeasonRanks, "SeasonRanks");
    for (const DateTime now : {plan.FirstRaceStart.AddDays(-3), plan.FirstRaceStart,
                               plan.FirstRaceStart.AddDays(400.3)}) {
        const engine::Json events = server::TrainEventsAt(plan, now).at("ExportEvents");
        std::set<int> numbers;
        std::optional<DateTime> previous;
        bool oneToCome = false;
        for (const engine::Json& event : events) {
            const auto start = DateTime::Parse(event.at("EventStart").get<std::string>());
            const auto end = DateTime::Parse(event.at("EventEnd").get<std::string>());
            check.Require(start && end && *start < *end, "race {} has no sound dates",
                          event.at("EventNumber").dump());
            check.Require(numbers.insert(event.at("EventNumber").get<int>()).second,
                          "race numbers are unique");
            check.Require(!previous || (start && *previous <= *start), "races are listed by start");
            previous = start;
            // Strictly later: at the plan's own start, a race that begins at that moment does not
            // count, so another must follow it.
            oneToCome = oneToCome || (start && *start > now);
        }
        check.Require(oneToCome, "at {} there is always a race to come", now.ToIso());
        int current = 0;
        for (const server::Season& season : server::SeasonsAround(plan, now)) {
            // The end is excluded, so where one season ends as the next starts, only the next one
            // counts. The sum must be 0 before the first race and exactly 1 from its start on,
            // which finds both gaps and overlaps.
            current += season.start <= now && now < season.end;
        }
        check.Require(current == (now < plan.FirstRaceStart ? 0 : 1), "at {} one season is current",
                      now.ToIso());
    }
}

const Rule rules[] = {{"ExportPlan", CheckExportPlan}};

} // namespace
} // namespace content
