#pragma once

#include "engine/Component.h"
#include "engine/Record.h"
#include "game/event/core/EventDefinition.h"
#include "platform/backend/ExportTiers.h"

namespace game {

namespace EventDataHandler {

/// What the backend recorded of an event run that has ended, one entry of the read-only
/// "EventSummaries". The claims read the instance, the level, the place and the two reward lists
/// with their flags; the rest are the server's statistics of the run.
struct EventSummary {
    /// 0 means no event: nothing is claimed for it.
    int InstanceId = 0;
    std::string EventDataName;
    int PlayerLevel = 0;
    int TimePlayed = 0;
    int Sessions = 0;
    double TimePerSession = 0;
    std::vector<std::string> Purchases;
    int VideoAds = 0;
    int TotalPuffs = 0;
    int TotalPuffVideos = 0;
    int DiamondsSpent = 0;
    int USDSpent = 0;
    int TimeTravelsUsed = 0;
    int TimeTravelHours = 0;
    /// ISO 8601 texts, kept as written so that an odd date never hides the rewards.
    std::string EventStart;
    std::string EventPlayerStart;
    double EventStartDeltaMinutes = 0;
    double TotalPoints = 0;
    int TotalPlayers = 0;
    int FinalPosition = 0;
    std::string FinalRank;
    std::vector<platform::EventRewardInfo> ProgressRewards;
    std::vector<platform::EventRewardInfo> RankRewards;
    bool ProgressRewardsClaimed = false;
    bool RankRewardsClaimed = false;

    ENGINE_RECORD(EventSummary, InstanceId, EventDataName, PlayerLevel, TimePlayed, Sessions,
                  TimePerSession, Purchases, VideoAds, TotalPuffs, TotalPuffVideos, DiamondsSpent,
                  USDSpent, TimeTravelsUsed, TimeTravelHours, EventStart, EventPlayerStart,
                  EventStartDeltaMinutes, TotalPoints, TotalPlayers, FinalPosition, FinalRank,
                  ProgressRewards, RankRewards, ProgressRewardsClaimed, RankRewardsClaimed);
};

} // namespace EventDataHandler

/// Holds the running event's definition and the player's ended runs across the scenes, from the
/// main scene into the event's and back. The newest holder is in force.
class EventDataHolder : public engine::Component {
public:
    static inline engine::Instance<EventDataHolder> EDH;

    /// Valid for as long as the holder. The ended runs' summaries are the claims' to read,
    /// anew after every claim.
    const EventDataHandler::LiveEventData& ThisEventData() const;

protected:
    void OnCreate() override;
};

} // namespace game
