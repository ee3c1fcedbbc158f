#pragma once

#include "engine/Record.h"
#include "platform/backend/ExportTiers.h"

namespace game {

/// One run of a live event in the title data "EventScheduler".
struct EventSchedule {
    /// Matches `MGN_EventInfo::ID`.
    int EventID = 0;
    std::string DataName;
    /// This run, unique; a fresh event save keeps it.
    int EventInstanceID = 0;
    /// Both in the en-US form: "3/14/2024 5:07:09 PM".
    std::string StartTime;
    std::string EndTime;

    ENGINE_RECORD(EventSchedule, EventID, DataName, EventInstanceID, StartTime, EndTime);
};

struct EventSchedules {
    std::vector<EventSchedule> Schedules;

    ENGINE_RECORD(EventSchedules, Schedules);
};

/// A tier of the event's standings and what it earns: the same record as the export race's tiers.
using EventReward_Info = platform::EventRewardInfo;
using EventRankInfo = platform::EventRewards;

/// One live event of the title data "EventInfo".
struct MGN_EventInfo {
    int ID = 0;
    std::string DisplayName;
    std::string DataName;
    /// The scene that the loader opens.
    std::string SceneName;
    std::string Description;
    std::vector<EventRankInfo> Ranks;

    ENGINE_RECORD(MGN_EventInfo, ID, DisplayName, DataName, SceneName, Description, Ranks);
};

struct EventInfos {
    std::vector<MGN_EventInfo> Events;

    ENGINE_RECORD(EventInfos, Events);
};

} // namespace game
