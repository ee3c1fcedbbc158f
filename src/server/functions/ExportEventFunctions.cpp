/*
 * Runs the train export races and the seasons they add up to. ShipmentEvent adds points to the
 * player's race and season statistics, and the two standing functions rank those against generated
 * rivals, whose points are written just before. Once a race or season has ended,
 * ProcessCompletedTrainEvent or CheckSeasonalExportsRewards stores its result with the rewards
 * due. The claim functions pay from that stored result and mark it claimed, so a result must be
 * recorded before it can be claimed.
 */
#include "server/DatedTitle.h"
#include "server/Registry.h"
#include "server/export/RivalPoints.h"
#include "server/export/Standing.h"
#include "server/functions/EventShipments.h"
#include "server/rewards/Receipts.h"

#include <cmath>

namespace server {
namespace {

using engine::Json;

constexpr int trainLanes = 5;
constexpr int collectedEvent = 1;
// Race results are kept in the player scope and season results in the read-only one; each recorder
// and its claim function must use the same scope.
constexpr const char* raceResults = "TrainEventRewards";
constexpr const char* seasonResults = "SeasonalExportRewards";

const DatedTitle datedTitles[] = {
    {"TrainEvents", TrainEventsTextAt, TrainEventsQuotedAt},
    {"SeasonalExports", SeasonalExportsTextAt, SeasonalExportsQuotedAt},
};

/// The generated players who race beside the real ones.
std::vector<PlayerKey> RivalAccounts(Storage& storage) {
    return storage.Rivals();
}

// A missing or malformed document becomes an empty array, so callers can search it and append to
// it without further checks.
Json ListIn(const Player& player, Scope scope, const char* key) {
    Json list = player.Read(scope, key);
    return list.is_array() ? list : Json::array();
}

/// A shipped or collected train, while a race runs. A collection of the live event's single train
/// counts the points of its stored document into the event's standing as well.
Json ShipmentEvent(Call& call) {
    const int train = call.args.Int("TrainNumber", 1, trainLanes);
    const int eventType = call.args.Int("EventType", 0, collectedEvent);
    const double value = call.args.Number("Value");
    // Refused here, before the value is multiplied, rounded and cast to an integer below.
    if (value > Arguments::largestInt) {
        Arguments::Reject("Value", fmt::format("a number from 0 to {}", Arguments::largestInt));
    }
    // This does not depend on a running export race. CountEventShipment reads the lane's document
    // itself and returns without counting if no shipment is ready there.
    if (eventType == collectedEvent) {
        CountEventShipment(call, train, SingleTrainDocument(train), "TrainEventPoints", "single-");
    }
    const ExportPlan& plan = ExportPlan::Of(call.content);
    const auto race = RunningRace(plan, call.now);
    // A value of 120.4 with a factor of 1.5 gives 180.6, so 181 points.
    const auto points =
        static_cast<std::int64_t>(std::round(value * TrainValueFactor(plan, train, eventType)));
    // Outside a race, or when the points round to 0, nothing is added and the call still succeeds.
    if (race && points > 0) {
        // The same points go to the race and to the season it belongs to, so both rankings grow
        // together.
        for (const std::string& statistic :
             {race->Statistic(), SeasonOf(plan, *race).Statistic()}) {
            call.player.SetStatistic(statistic, call.player.Statistic(statistic) + points);
        }
    }
    return TextSuccess();
}

/// The player's standing in the running race; zeros while none runs.
Json GetActiveTrainEventData(Call& call) {
    const ExportPlan& plan = ExportPlan::Of(call.content);
    const auto race = RunningRace(plan, call.now);
    Json answer{{"Status", "Success"}, {"Message", race ? "" : "No race is running"}};
    if (!race) {
        answer.update(StandingForClient({}));
        return answer;
    }
    // The rivals' points are brought up to now before the ranking is read; the other way round,
    // the player would be placed against their older points.
    WriteRivalRacePoints(call.storage, plan, *race, RivalAccounts(call.storage), call.now);
    answer.update(StandingForClient(
        StandingOf(call.storage, call.player.Key(), race->Statistic(), plan.Ranks)));
    return answer;
}

/// Records the result of every ended race in which the player scored, once. The rivals' points
/// are brought to the race's end first, so a result taken a week late is the same.
Json ProcessCompletedTrainEvent(Call& call) {
    const ExportPlan& plan = ExportPlan::Of(call.content);
    Json results = ListIn(call.player, Scope::Player, raceResults);
    bool added = false;
    // The player's own statistics serve as the list of races entered: "Export Race 12" yields 12,
    // and names of another form yield no number.
    for (const auto& [statistic, points] : call.storage.Statistics(call.player.Key())) {
        const auto number = NumberIn(statistic, "Export Race ", "");
        // Skips other statistics, races without points and races already on record. The last check
        // is what keeps a repeated call from adding a second, unclaimed entry.
        if (!number || points <= 0 || std::ranges::any_of(results, [&](const Json& entry) {
                return entry.value("EventNumber", 0) == *number;
            })) {
            continue;
        }
        const Race race = RaceNumbered(plan, *number);
        // A race counts as ended from the very moment of its end.
        if (call.now < race.end) {
            continue;
        }
        WriteRivalPoints(call.storage, plan, race, RivalAccounts(call.storage), race.end);
        const Standing standing =
            StandingOf(call.storage, call.player.Key(), race.Statistic(), plan.Ranks);
        // Position, rank and rewards are fixed here, and a later claim reads them from this entry
        // instead of ranking again. A player outside all tiers still gets an entry, with an empty
        // rank title.
        results.push_back({{"EventNumber", race.number},
                           {"FinalPosition", standing.position},
                           {"FinalRank", standing.tier ? standing.tier->Title : ""},
                           {"Claimed", false},
                           {"Rewards", RewardsForClient(standing.tier)}});
        added = true;
    }
    if (added) {
        // Statistics need not come in order of number: as text, "Export Race 10" sorts before
        // "Export Race 9".
        std::sort(results.begin(), results.end(), [](const Json& a, const Json& b) {
            return a.value("EventNumber", 0) < b.value("EventNumber", 0);
        });
        call.player.Write(Scope::Player, raceResults, results);
    }
    return TextSuccess();
}

/// Super managers live in the save, so the client builds them from the answer.
bool IsBuiltByClient(const std::string& itemName) {
    return itemName.find("SuperManager") != std::string::npos;
}

// Passes over super managers and quantities of 0 or less. Callers still return the full list, from
// which the client learns what to build.
void GrantTierRewards(Player& player, const Json& rewards) {
    for (const TierReward& reward : engine::FromJson<std::vector<TierReward>>(rewards)) {
        if (!IsBuiltByClient(reward.ItemName) && reward.Quantity > 0) {
            player.GrantReward(reward.ItemName, reward.Quantity);
        }
    }
}

/// A claim whose answer was lost is sent again under its receipt and answered as before, so that
/// the client can still build its super managers; any other second claim is an error.
Json ClaimTrainEventRewards(Call& call) {
    const int number = call.args.Int("EventNumber", 1);
    // Looked up before the claimed mark is checked; otherwise a resent claim would run into the
    // "claimed before" refusal instead of getting its answer back.
    Receipts receipts(call.player, "TrainEventClaims", ReceiptId(call));
    if (Json given = receipts.Given(); !given.is_null()) {
        return given;
    }
    Json results = ListIn(call.player, Scope::Player, raceResults);
    const auto entry = std::ranges::find_if(
        results, [&](const Json& result) { return result.value("EventNumber", 0) == number; });
    if (entry == results.end()) {
        throw Refusal("There is no result of this race to claim");
    }
    if (entry->value("Claimed", false)) {
        throw Refusal("These rewards were claimed before");
    }
    // An entry without rewards can still be claimed and yields an empty list.
    const Json rewards = entry->value("Rewards", Json::array());
    GrantTierRewards(call.player, rewards);
    (*entry)["Claimed"] = true;
    // The entry points into results, so writing the whole list stores the mark just set.
    call.player.Write(Scope::Player, raceResults, results);
    Json answer = TextSuccess();
    answer["Rewards"] = rewards;
    // Kept with its rewards, so that a resend gets the complete answer and not just a success.
    receipts.Keep(answer);
    return answer;
}

/// Records the result of every ended season in which the player scored, once.
Json CheckSeasonalExportsRewards(Call& call) {
    const ExportPlan& plan = ExportPlan::Of(call.content);
    Json results = ListIn(call.player, Scope::ReadOnly, seasonResults);
    bool added = false;
    for (const auto& [statistic, points] : call.storage.Statistics(call.player.Key())) {
        // Season statistics are told from race ones by their prefix "Season " and their suffix
        // "Exports".
        const auto number = NumberIn(statistic, "Season ", "Exports");
        if (!number || points <= 0) {
            continue;
        }
        const Season season = SeasonNumbered(plan, *number);
        // A season is recorded from the moment of its end, and its name is the key that prevents a
        // second entry.
        if (call.now < season.end || std::ranges::any_of(results, [&](const Json& entry) {
                return entry.value("Season", "") == season.Name();
            })) {
            continue;
        }
        // With 4 races per season, season 3 ends with race 12. The rivals are brought to the
        // season's end, not to now, so the time of the call does not change the result.
        const Race last = RaceNumbered(plan, season.number * plan.RacesPerSeason);
        WriteRivalPoints(call.storage, plan, last, RivalAccounts(call.storage), season.end);
        const Standing standing =
            StandingOf(call.storage, call.player.Key(), season.Statistic(), plan.SeasonRanks);
        // Holds the whole tier, or nothing if the player reached none. This is one level deeper
        // than a race's entry, where the rewards are listed directly, so the two claim functions
        // read them differently.
        Json tiers = Json::array();
        if (standing.tier) {
            tiers.push_back(engine::ToJson(*standing.tier));
        }
        results.push_back({{"Season", season.Name()},
                           {"SeasonStart", season.start.ToIso()},
                           {"SeasonEnd", season.end.ToIso()},
                           {"FinalPosition", standing.position},
                           {"FinalRank", standing.tier ? standing.tier->Title : ""},
                           {"Claimed", false},
                           {"Rewards", std::move(tiers)}});
        added = true;
    }
    if (added) {
        call.player.Write(Scope::ReadOnly, seasonResults, results);
    }
    return NumberSuccess();
}

/// The player's standing in the current season.
Json GetSeasonalLeaderboardData(Call& call) {
    // The argument may be left out and does not choose the season; the current time does.
    if (call.args.Has("EventNumber")) {
        call.args.Int("EventNumber");
    }
    const ExportPlan& plan = ExportPlan::Of(call.content);
    const Race latest = LatestRace(plan, call.now);
    const Season season = SeasonOf(plan, latest);
    // The latest race may belong to a season that does not cover this moment. Then no rival points
    // are written and the answer carries an empty standing. Both ends of the season count as
    // inside.
    const bool found = season.start <= call.now && call.now <= season.end;
    if (found) {
        WriteRivalPoints(call.storage, plan, latest, RivalAccounts(call.storage), call.now);
    }
    Json answer{{"Status", 1}, {"SeasonFound", found}};
    answer.update(StandingForClient(
        found ? StandingOf(call.storage, call.player.Key(), season.Statistic(), plan.SeasonRanks)
              : Standing{}));
    return answer;
}

/// Grants an ended season's rewards once; a second claim is given nothing.
Json ClaimSeasonalExportsRewards(Call& call) {
    const std::string& name = call.args.Name("SeasonToClaim");
    const auto start = engine::DateTime::Parse(call.args.Text("SeasonStartToClaim"));
    if (!start) {
        Arguments::Reject("SeasonStartToClaim", "a date-time");
    }
    Json results = ListIn(call.player, Scope::ReadOnly, seasonResults);
    // Starts are compared as parsed times, so another spelling of the same moment still matches.
    const auto entry = std::ranges::find_if(results, [&](const Json& result) {
        return result.value("Season", "") == name &&
               engine::DateTime::Parse(result.value("SeasonStart", "")) == start;
    });
    // An unknown season and a claimed one get the same empty array, without an error.
    if (entry == results.end() || entry->value("Claimed", false)) {
        return Json::array();
    }
    Json granted = Json::array();
    // Goes through the stored tiers, at most one as CheckSeasonalExportsRewards writes them, and
    // joins their rewards into one flat list.
    for (const Json& tier : entry->value("Rewards", Json::array())) {
        const Json rewards = tier.value("Rewards", Json::array());
        GrantTierRewards(call.player, rewards);
        granted.insert(granted.end(), rewards.begin(), rewards.end());
    }
    (*entry)["Claimed"] = true;
    // Stores the claimed mark, without which the next call would grant the rewards again.
    call.player.Write(Scope::ReadOnly, seasonResults, results);
    return granted;
}

// ClaimSeasonalExportsRewards has no status style because it answers with a bare array, which has
// no place for a status.
const Function functions[] = {
    {"ShipmentEvent", StatusStyle::Text, ShipmentEvent},
    {"GetActiveTrainEventData", StatusStyle::Text, GetActiveTrainEventData},
    {"ProcessCompletedTrainEvent", StatusStyle::Text, ProcessCompletedTrainEvent},
    {"ClaimTrainEventRewards", StatusStyle::Text, ClaimTrainEventRewards},
    {"CheckSeasonalExportsRewards", StatusStyle::Number, CheckSeasonalExportsRewards},
    {"GetSeasonalLeaderboardData", StatusStyle::Number, GetSeasonalLeaderboardData},
    {"ClaimSeasonalExportsRewards", StatusStyle::None, ClaimSeasonalExportsRewards},
};

} // namespace
} // namespace server
