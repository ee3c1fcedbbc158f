/*
 * Ranks a player within one run of a live event and sums up what an ended run earned. Points are
 * kept in storage under a statistic named after the run's instance id, and the rivals' points are
 * written there before a standing is read. The summary combines that standing with the player's
 * save and the event's definition in the title data.
 */
#include "server/events/EventStandings.h"

#include "server/Content.h"
#include "server/export/RivalPoints.h"

#include <fmt/format.h>

namespace server::EventStandings {
namespace {

using engine::Json;

/// Rival paces are seeded by a race's number; the event's runs take numbers of their own.
constexpr int rivalSeedOffset = 100000;

// Without a plan, or without a pace in it, the default pace applies, so a calendar fixed in the
// title data can do without the table.
RaceRivalPace PaceOf(const Content& content) {
    const Json* plan = content.FindTable("EventPlan");
    if (plan == nullptr || !plan->contains("RivalPace")) {
        return {};
    }
    return engine::FromJson<RaceRivalPace>(plan->at("RivalPace"));
}

std::vector<PlayerKey> RivalsOf(Storage& storage) {
    return storage.Rivals();
}

// Whatever is not one of the three named chests is legendary, items that are no chests included.
std::string RarityOfMilestone(const std::string& itemId) {
    if (itemId == "common_chest") {
        return "common";
    }
    if (itemId == "uncommon_chest") {
        return "uncommon";
    }
    if (itemId == "epic_chest") {
        return "epic";
    }
    return "legendary";
}

bool IsChest(const std::string& itemName) {
    return itemName.ends_with("_chest");
}

/// A chest is opened from its own tile, so a list holds one entry per chest.
void AppendReward(Json& list, const std::string& itemName, int quantity,
                  const std::string& rarity) {
    if (quantity <= 0) {
        return;
    }
    // Three epic chests become three entries of quantity 1, while 50 of another item stay one
    // entry of quantity 50.
    const int entries = IsChest(itemName) ? quantity : 1;
    for (int i = 0; i < entries; ++i) {
        list.push_back({{"ItemName", itemName},
                        {"Quantity", IsChest(itemName) ? 1 : quantity},
                        {"Rarity", rarity}});
    }
}

// A save that is no object gives 0 for every key, so a summary can be made without one.
double NumberIn(const Json& save, const char* key) {
    const Json value = save.is_object() ? save.value(key, Json(0)) : Json(0);
    return value.is_number() ? value.get<double>() : 0.0;
}

} // namespace

std::string PointsStatistic(int instanceId) {
    return fmt::format("Event {} Points", instanceId);
}

std::optional<EventRun> RunningRun(const Content& content, engine::DateTime now) {
    for (const EventRun& run : EventCalendar::ServedRuns(content, now)) {
        // Both bounds are strict: at the exact start or end no run is running.
        if (run.start < now && now < run.end) {
            return run;
        }
    }
    return std::nullopt;
}

std::vector<Tier> TiersOf(const Content& content, int eventId) {
    // An event the title data does not list has no tiers, so a standing in it brings no rank
    // rewards.
    const Json& infos = content.TitleData("EventInfo");
    for (const Json& info : infos.value("Events", Json::array())) {
        if (info.value("ID", 0) == eventId) {
            return engine::FromJson<std::vector<Tier>>(info.value("Ranks", Json::array()));
        }
    }
    return {};
}

void WriteRivalPoints(Storage& storage, const Content& content, const EventRun& run,
                      engine::DateTime now) {
    const RaceRivalPace pace = PaceOf(content);
    // Run 3 becomes race 100003, so its rivals do not repeat the paces of export race 3.
    const Race race{rivalSeedOffset + run.instanceId, run.start, run.end};
    const std::string statistic = PointsStatistic(run.instanceId);
    for (const PlayerKey rival : RivalsOf(storage)) {
        // The points are worked out for the moment and set, not added, so bringing them up to date
        // twice does not count them twice.
        storage.SetStatistic(rival, statistic, RivalPoints(pace, race, rival, now));
    }
}

Standing StandingIn(Storage& storage, const Content& content, PlayerKey player, const EventRun& run,
                    const std::vector<Tier>& tiers, engine::DateTime now) {
    // A run may be settled days after it ended. Stopping the clock at its end keeps the rivals
    // from gaining points the player could no longer answer.
    WriteRivalPoints(storage, content, run, std::min(now, run.end));
    return StandingOf(storage, player, PointsStatistic(run.instanceId), tiers);
}

Json SummaryOf(Storage& storage, const Content& content, PlayerKey player, const EventRun& run,
               const Json& save, engine::DateTime now) {
    const int level = static_cast<int>(NumberIn(save, "PlayerLevel"));
    Json progress = Json::array();
    const Json& definition = content.TitleData(run.dataName);
    for (const Json& milestone : definition.value("ProgressRewards", Json::array())) {
        // The level reached is still in progress, so its own milestone is not earned: level 5
        // brings those of levels 1 to 4.
        if (milestone.value("Level", 0) < level) {
            const std::string item = milestone.value("ItemId", "");
            AppendReward(progress, item, milestone.value("Quantity", 0), RarityOfMilestone(item));
        }
    }
    // The standing's tier points into this list, so the list is kept in a variable that lives as
    // long as the standing.
    const std::vector<Tier> tiers = TiersOf(content, run.eventId);
    const Standing standing = StandingIn(storage, content, player, run, tiers, now);
    Json rank = Json::array();
    // Without a point the player never stood on the board.
    if (standing.tier != nullptr && standing.points > 0) {
        for (const TierReward& reward : standing.tier->Rewards) {
            AppendReward(rank, reward.ItemName, reward.Quantity, reward.Rarity);
        }
    }
    // Fractions are cut off, not rounded: 12.9 becomes 12.
    const auto whole = [&save](const char* key) { return static_cast<int>(NumberIn(save, key)); };
    const int sessions = whole("Sessions");
    // Kept with its fraction for the average per session, which is 0 when no session was counted.
    const double played = NumberIn(save, "ActiveTimePlayed");
    const engine::Json purchases =
        save.is_object() ? save.value("Purchases", Json::array()) : Json::array();
    // If the player's own start is missing or does not read, the run's start stands in and the
    // delta is 0. A player who began an hour and a half into the run gets 90 minutes.
    const auto playerStart =
        save.is_object() && save.value("EventStartTime", Json()).is_string()
            ? engine::DateTime::Parse(save["EventStartTime"].get<std::string>())
            : std::nullopt;
    // SettleEndedEvent and ClaimSummaryList find a summary by its "InstanceId", and the claims
    // check and set the two claimed flags, so these names must stay in step with them.
    return {
        {"InstanceId", run.instanceId},
        {"EventDataName", run.dataName},
        {"PlayerLevel", level},
        {"TimePlayed", whole("TimePlayed")},
        {"Sessions", sessions},
        {"TimePerSession", sessions > 0 ? played / sessions : 0.0},
        {"Purchases", purchases.is_array() ? purchases : Json::array()},
        {"VideoAds", whole("VideosWatched")},
        {"TotalPuffs", whole("TotalPuffsCaught")},
        {"TotalPuffVideos", whole("PuffVideosWatched")},
        {"DiamondsSpent", whole("DiamondsSpent")},
        {"USDSpent", whole("USDSpent")},
        {"TimeTravelsUsed", whole("TimeTravelsUsed")},
        {"TimeTravelHours", whole("TimeTravelHours")},
        {"EventStart", run.start.ToIso()},
        {"EventPlayerStart", playerStart ? playerStart->ToIso() : run.start.ToIso()},
        {"EventStartDeltaMinutes", playerStart ? (*playerStart - run.start).TotalMinutes() : 0.0},
        {"TotalPoints", static_cast<double>(standing.points)},
        {"TotalPlayers", standing.players},
        {"FinalPosition", standing.position},
        {"FinalRank", standing.tier && standing.points > 0 ? standing.tier->Title : ""},
        {"ProgressRewards", progress},
        {"RankRewards", rank},
        {"ProgressRewardsClaimed", progress.empty()},
        {"RankRewardsClaimed", rank.empty()}};
}

} // namespace server::EventStandings
