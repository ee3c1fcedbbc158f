#pragma once

#include "engine/Json.h"
#include "platform/backend/ExportTiers.h"

#include <optional>

namespace server {

class Content;

using TierReward = platform::EventRewardInfo;
using Tier = platform::EventRewards;

/// How the rivals' points grow over a race: a rival's total is drawn around the median, and
/// reached in shipments of a size between the two bounds.
struct RaceRivalPace {
    double MedianPoints = 4000;
    double Spread = 1;
    int SmallestShipment = 40;
    int LargestShipment = 200;

    ENGINE_RECORD(RaceRivalPace, MedianPoints, Spread, SmallestShipment, LargestShipment);
};

/// The plan from which the service dates its races and seasons around its own clock: race n
/// starts `RaceEveryDays` after race n - 1 and lasts `RaceHours`; a season is `RacesPerSeason`
/// races and lasts until the next one starts.
struct ExportPlan {
    engine::DateTime FirstRaceStart;
    double RaceEveryDays = 7;
    double RaceHours = 144;
    int RacesPerSeason = 4;
    /// How many ended races the title data still lists, and how many to come.
    int RacesBefore = 3;
    int RacesAfter = 4;
    /// Per train, what a shipped and a collected train's value counts.
    engine::Json TrainValues;
    RaceRivalPace RivalPace;
    std::vector<Tier> Ranks;
    std::vector<Tier> SeasonRanks;

    ENGINE_RECORD(ExportPlan, FirstRaceStart, RaceEveryDays, RaceHours, RacesPerSeason, RacesBefore,
                  RacesAfter, TrainValues, RivalPace, Ranks, SeasonRanks);

    /// The server table "ExportPlan", read once for each content and kept while it stands.
    static const ExportPlan& Of(const Content& content);
};

struct Race {
    int number = 0;
    engine::DateTime start;
    engine::DateTime end;

    bool RunsAt(engine::DateTime time) const { return start < time && time < end; }
    /// The statistic that holds its points.
    std::string Statistic() const;
};

struct Season {
    int number = 0;
    engine::DateTime start;
    engine::DateTime end;

    std::string Name() const;
    /// The season's name followed by "Exports".
    std::string Statistic() const;
};

Race RaceNumbered(const ExportPlan& plan, int number);
/// The race that started last, or the first while none has.
Race LatestRace(const ExportPlan& plan, engine::DateTime now);
/// The races that the title data lists at that time, by start.
std::vector<Race> RacesAround(const ExportPlan& plan, engine::DateTime now);
std::optional<Race> RunningRace(const ExportPlan& plan, engine::DateTime now);

Season SeasonNumbered(const ExportPlan& plan, int number);
/// The season whose board a statistic is, such as season 3 for "Season 3Exports".
std::optional<Season> SeasonOfStatistic(const ExportPlan& plan, const std::string& statistic);
/// The number in a statistic's name between a prefix and a suffix, such as 12 in
/// "Export Race 12"; none unless it is a whole positive number and all that lies between.
std::optional<int> NumberIn(const std::string& name, std::string_view prefix,
                            std::string_view suffix);
Season SeasonOf(const ExportPlan& plan, const Race& race);
/// The ended seasons that are still listed, the current one and the next.
std::vector<Season> SeasonsAround(const ExportPlan& plan, engine::DateTime now);

/// The title data "TrainEvents" and "SeasonalExports" as they stand at that time.
engine::Json TrainEventsAt(const ExportPlan& plan, engine::DateTime now);
engine::Json SeasonalExportsAt(const ExportPlan& plan, engine::DateTime now);
/// The texts of the two tables above for the content's plan, as `engine::DumpJson` writes them,
/// with what does not change with the time written once while the content stands.
std::string TrainEventsTextAt(const Content& content, engine::DateTime now);
std::string SeasonalExportsTextAt(const Content& content, engine::DateTime now);
/// The same texts, quoted and escaped as JSON texts.
std::string TrainEventsQuotedAt(const Content& content, engine::DateTime now);
std::string SeasonalExportsQuotedAt(const Content& content, engine::DateTime now);

/// The factor of a shipped (type 0) or collected (type 1) train's value; 1 for a train that the
/// plan leaves out.
double TrainValueFactor(const ExportPlan& plan, int train, int eventType);

} // namespace server
