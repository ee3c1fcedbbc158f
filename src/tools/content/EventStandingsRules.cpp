#include "engine/Paths.h"
#include "game/event/core/EventCalendarRecords.h"
#include "game/event/core/EventDefinition.h"
#include "platform/Localization.h"
#include "server/events/EventCalendar.h"
#include "tools/content/ContentCheck.h"

#include <set>

namespace content {
namespace {

constexpr const char* leaderTitles[]{"1st", "2nd", "3rd", "4th", "5th"};
constexpr std::size_t mostTierRewards = 4;

bool HasTerm(const std::string& key) {
    static const platform::TermTable terms =
        platform::LoadTerms(engine::ContentDirectory() / "terms");
    return terms.contains(key);
}

/// A reward that the claims can grant and the tiles can name: a currency, a super manager, which
/// the game builds, or an item of the main catalog with a display name.
bool IsNamedReward(const Check& check, const std::string& itemName) {
    if (itemName == "cash" || itemName == "diamonds" || itemName == "research" ||
        itemName == "superManager") {
        return true;
    }
    const platform::CatalogItem* item = check.content.FindInCatalog("", itemName);
    return item != nullptr && !item->displayName.empty();
}

/// The overview's five leader rows are the tiers named "1st" to "5th", found by title, and the
/// server hands out the first tier whose positions hold the player's.
void CheckEventTiers(Check& check) {
    const auto infos = check.Title<game::EventInfos>("EventInfo");
    for (const game::MGN_EventInfo& info : infos.Events) {
        const auto& ranks = info.Ranks;
        std::set<std::string> titles;
        int lastPosition = 0;
        int lastPercentile = 0;
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            const game::EventRankInfo& tier = ranks[i];
            check.Require(titles.insert(tier.Title).second, "event {} lists the tier {} twice",
                          info.ID, tier.Title);
            if (i < std::size(leaderTitles)) {
                check.Require(tier.Title == leaderTitles[i], "event {}'s tier {} must be \"{}\"",
                              info.ID, i + 1, leaderTitles[i]);
            } else {
                check.Require(tier.Title.find("1st") == std::string::npos,
                              "event {}'s tier {} may not contain \"1st\"", info.ID, tier.Title);
            }
            check.Require(!tier.Rewards.empty() && tier.Rewards.size() <= mostTierRewards,
                          "event {}'s tier {} has {} rewards, not one to four", info.ID, tier.Title,
                          tier.Rewards.size());
            check.Require(HasTerm(tier.Subtitle), "event {}'s tier {} has no term \"{}\"", info.ID,
                          tier.Title, tier.Subtitle);
            // Best first: fixed positions follow on from each other, then growing shares.
            if (tier.IsPercentile) {
                check.Require(tier.Percentile > lastPercentile && tier.Percentile <= 100,
                              "event {}'s tier {} is not after the tier above", info.ID,
                              tier.Title);
                lastPercentile = tier.Percentile;
            } else {
                check.Require(lastPercentile == 0 && tier.HighestPosition == lastPosition + 1 &&
                                  tier.LowestPosition >= tier.HighestPosition,
                              "event {}'s tier {} does not follow on from the tier above", info.ID,
                              tier.Title);
                lastPosition = tier.LowestPosition;
            }
            for (const game::EventReward_Info& reward : tier.Rewards) {
                check.Require(reward.Quantity > 0 && IsNamedReward(check, reward.ItemName),
                              "event {}'s tier {} gives {} x{}, which has no name to show", info.ID,
                              tier.Title, reward.ItemName, reward.Quantity);
            }
        }
        check.Require(lastPercentile == 100 || ranks.empty(),
                      "event {}'s last tier must hold every player", info.ID);
    }
}

/// One milestone card is made per level, and the claims only collate these items.
void CheckProgressTrack(Check& check) {
    static const std::set<std::string> claimable{
        "cash",           "research",   "diamonds",        "common_chest",
        "uncommon_chest", "epic_chest", "legendary_chest", "diamond_chest"};
    const auto data = check.Title<game::EventDataHandler::LiveEventData>("EventOneData");
    std::set<int> levels;
    for (const auto& milestone : data.ProgressRewards) {
        check.Require(milestone.Level > 1 && levels.insert(milestone.Level).second,
                      "the track's level {} is listed twice or cannot be reached", milestone.Level);
        check.Require(claimable.contains(milestone.ItemId),
                      "the track's reward {} at level {} cannot be claimed", milestone.ItemId,
                      milestone.Level);
        check.Require(HasTerm(milestone.Title), "the track's title \"{}\" has no term",
                      milestone.Title);
        check.Require(IsNamedReward(check, milestone.ItemId), "the track's reward {} has no name",
                      milestone.ItemId);
    }
}

/// The overview sends the player home at once unless an entry strictly holds the server's time:
/// every moment of a run must be found in the calendar as the game reads it back.
void CheckServedCalendar(Check& check) {
    const engine::Json* plan = check.content.FindTable("EventPlan");
    if (plan == nullptr) {
        return;
    }
    engine::DateTime now = engine::DateTime::FromCivil(2030, 1, 1);
    for (int day = 0; day < 365; ++day, now = now.AddDays(1)) {
        const auto schedule =
            engine::FromJson<game::EventSchedules>(server::EventCalendar::Schedule(*plan, now));
        for (const server::EventRun& run : server::EventCalendar::RunsAround(*plan, now)) {
            const engine::DateTime inside = run.start.AddSeconds(1);
            const auto holds = std::ranges::count_if(schedule.Schedules, [&](const auto& entry) {
                const auto start = engine::DateTime::Parse(entry.StartTime);
                const auto end = engine::DateTime::Parse(entry.EndTime);
                return start && end && *start < inside && inside < *end;
            });
            check.Require(holds == 1, "{} lies in {} calendar entries, not one", inside.ToIso(),
                          holds);
        }
    }
}

const Rule rules[] = {
    {"Event tiers", CheckEventTiers},
    {"Event progress track", CheckProgressTrack},
    {"Event calendar as served", CheckServedCalendar},
};

} // namespace
} // namespace content
