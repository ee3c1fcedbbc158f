#pragma once

#include "engine/Record.h"
#include "game/event/core/EventDataHolder.h"
#include "platform/backend/ExportTiers.h"

namespace game::EventClaims {

/// One reward of an ended event, as the claims list and the main save keep them.
using EventRewardInfo = platform::EventRewardInfo;

/// An ended event in the read-only "EventSummaries".
using EventSummary = EventDataHandler::EventSummary;

struct ClaimMainEventRewardsResult {
    int Status = 0;
    std::string Message;
    std::vector<EventRewardInfo> Rewards;

    ENGINE_RECORD(ClaimMainEventRewardsResult, Status, Message, Rewards);
};

/// Currencies summed into one entry each and chests one entry per chest, in a fixed order; other
/// items are not carried over.
std::vector<EventRewardInfo> CollateRewards(const std::vector<EventRewardInfo>& rewards);

/// The main save's lists of claimed rewards whose tiles are still to be collected.
inline constexpr const char* progressListKey = "MainProgressRewards";
inline constexpr const char* rankListKey = "MainRankRewards";

/// A stored list, or an empty one for a key that is absent or does not read.
std::vector<EventRewardInfo> StoredList(const std::string& key);
/// A new claim adds to what is still stored, so that tiles not yet collected are kept.
void AddToStoredList(const std::string& key, const std::vector<EventRewardInfo>& rewards);
/// Takes out the first entry of that item, when there is one.
void RemoveFromStoredList(const std::string& key, const std::string& itemName);

} // namespace game::EventClaims
