#pragma once

#include "engine/Json.h"

/// The tiers of the export races, their seasons and the live event, as the backend writes them and
/// the game reads them.
namespace platform {

/// One reward of a tier: a catalog item, a currency or a super manager.
struct EventRewardInfo {
    std::string ItemName;
    int Quantity = 0;
    std::string Rarity;

    ENGINE_RECORD(EventRewardInfo, ItemName, Quantity, Rarity);
};

/// A tier of the standings. A percentile tier holds the positions down to that share of the
/// players, any other one the positions between its bounds; the game finds a tier by its title.
struct EventRewards {
    std::string Title;
    std::string Subtitle;
    int HighestPosition = 0;
    int LowestPosition = 0;
    bool IsPercentile = false;
    int Percentile = 0;
    std::vector<EventRewardInfo> Rewards;
    int RewardValue = 0;

    ENGINE_RECORD(EventRewards, Title, Subtitle, HighestPosition, LowestPosition, IsPercentile,
                  Percentile, Rewards, RewardValue);
};

} // namespace platform
