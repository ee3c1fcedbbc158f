#pragma once

#include "engine/Json.h"
#include "game/backend/Documents.h"
#include "platform/backend/ExportTiers.h"

namespace game::ExportEventRecords {

using platform::EventRewardInfo;
using platform::EventRewards;

/// One race of the schedule, dated in UTC.
struct EventObject {
    int EventNumber = 0;
    std::string EventStart;
    std::string EventEnd;

    ENGINE_RECORD(EventObject, EventNumber, EventStart, EventEnd);
};

struct TrainEvents {
    std::vector<EventObject> ExportEvents;
    std::vector<EventRewards> Ranks;

    ENGINE_RECORD(TrainEvents, ExportEvents, Ranks);
};

/// The result of an ended race, as the backend recorded it for the player.
struct TrainEventRewardsData {
    int EventNumber = 0;
    int FinalPosition = 0;
    std::string FinalRank;
    bool Claimed = false;
    std::vector<EventRewardInfo> Rewards;

    ENGINE_RECORD(TrainEventRewardsData, EventNumber, FinalPosition, FinalRank, Claimed, Rewards);
};

struct SeasonalExport {
    std::string Season;
    engine::DateTime SeasonStart;
    engine::DateTime SeasonEnd;
    std::vector<EventRewards> Ranks;

    ENGINE_RECORD(SeasonalExport, Season, SeasonStart, SeasonEnd, Ranks);
};

struct SeasonalExportsData {
    std::vector<SeasonalExport> Seasons;

    ENGINE_RECORD(SeasonalExportsData, Seasons);
};

struct SeasonalExportRewardsData {
    std::string Season;
    engine::DateTime SeasonStart;
    engine::DateTime SeasonEnd;
    int FinalPosition = 0;
    std::string FinalRank;
    bool Claimed = false;

    ENGINE_RECORD(SeasonalExportRewardsData, Season, SeasonStart, SeasonEnd, FinalPosition,
                  FinalRank, Claimed);
};

/// The player's standing in the running race, or in the season.
struct TrainEventDataResult {
    int PlayerPosition = 0;
    std::int64_t PlayerStat = 0;
    std::string EventRank;
    std::int64_t AmountToNextRank = 0;
    std::int64_t AmountToPreviousRank = 0;
    std::vector<std::string> Top5;
    std::vector<std::int64_t> Top5Stats;

    ENGINE_RECORD(TrainEventDataResult, PlayerPosition, PlayerStat, EventRank, AmountToNextRank,
                  AmountToPreviousRank, Top5, Top5Stats);
};

struct ClaimTrainEvenRewardsResult {
    std::string Status;
    std::vector<EventRewardInfo> Rewards;

    ENGINE_RECORD(ClaimTrainEvenRewardsResult, Status, Rewards);
};

/// Read as `FromJsonText` would read them. The dated tables are written anew whenever their dates
/// move, but their ranks stay as they were, and every season of the seasons' table holds the same:
/// ranks of a text that the last read of the table met are not read again.
std::shared_ptr<void> ReadTrainEvents(const std::string& text);
std::shared_ptr<void> ReadSeasonalExports(const std::string& text);

inline const TitleTable<TrainEvents> trainEvents("TrainEvents", ReadTrainEvents);
inline const TitleTable<SeasonalExportsData> seasonalExports("SeasonalExports",
                                                             ReadSeasonalExports);

} // namespace game::ExportEventRecords
