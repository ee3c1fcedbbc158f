#pragma once

#include "platform/backend/BackendRecords.h"

#include <vector>

namespace game {

/// The net-worth rank tiers: catalog items of the class "leaderboardReward", whose first tag is
/// the rank that earns them (rank 1 is the best).
struct RankTier {
    int breakpoint = 0;
    const platform::CatalogItem* item = nullptr;
};

/// The claim state that the player save keeps.
struct RankClaims {
    /// Every tier at or above it counts as claimed; 0 in a fresh save, read as `noneClaimed`.
    int highestClaimed = 0;
    bool firstEligible = false;
};

struct RankTierLists {
    std::vector<RankTier> all;       ///< Sorted by breakpoint, the best first.
    std::vector<RankTier> available; ///< Not claimed.
    std::vector<RankTier> claimable; ///< Not claimed and reached.
};

inline constexpr int noneClaimed = 10000;

/// Sorts the tiers and decides which can be claimed at `rank` (position + 1, 0 while unknown).
/// The first time the rank is known, only the best tier reached is left to claim; worse ones
/// count as claimed. An unknown rank reaches no tier, where it would otherwise reach them all.
RankTierLists BuildRankTiers(const std::vector<platform::CatalogItem>& catalog, int rank,
                             RankClaims& claims);

} // namespace game
