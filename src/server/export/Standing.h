#pragma once

#include "server/export/ExportPlan.h"
#include "server/storage/Storage.h"

namespace server {

/// A player's place on the board of one statistic, and the tier that it earns.
struct Standing {
    int position = 0; ///< 1 for the first.
    std::int64_t points = 0;
    int players = 0;
    const Tier* tier = nullptr;
    const Tier* nextTier = nullptr;
    /// What it takes to pass the last player of the tier above, and the lead over the first of
    /// the tier below; 0 where there is no such tier or player.
    std::int64_t toNext = 0;
    std::int64_t toPrevious = 0;
    std::vector<RankedRow> leaders; ///< At most five, the first first.
};

/// The first tier whose bounds hold the position among that many players.
const Tier* TierAt(const std::vector<Tier>& tiers, int position, int players);

Standing StandingOf(Storage& storage, PlayerKey player, const std::string& statistic,
                    const std::vector<Tier>& tiers);

/// The answer of "GetActiveTrainEventData", and of "GetSeasonalLeaderboardData" with a few more.
engine::Json StandingForClient(const Standing& standing);

/// A tier's rewards as the claims list them.
engine::Json RewardsForClient(const Tier* tier);

} // namespace server
