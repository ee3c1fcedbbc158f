/*
 * Checks how BuildRankTiers turns a catalog and a player's rank into a sorted list of tiers and
 * the part of it claimable now. The call also writes to the RankClaims it is given, so a second
 * call with the same claims depends on what the first one left there.
 */
#include "game/social/RankTiers.h"

#include <gmock/gmock.h>

namespace game {
namespace {

// The chest carries the tag 3 but no item class, so it must not turn up as a second tier 3.
std::vector<platform::CatalogItem> Tiers(std::initializer_list<int> ranks) {
    std::vector<platform::CatalogItem> catalog{{.itemId = "epic_chest", .tags = {"3"}}};
    for (const int rank : ranks) {
        catalog.push_back({.itemId = "tier" + std::to_string(rank),
                           .itemClass = "leaderboardReward",
                           .tags = {std::to_string(rank)}});
    }
    return catalog;
}

std::vector<int> Breakpoints(const std::vector<RankTier>& tiers) {
    std::vector<int> breakpoints;
    for (const RankTier& tier : tiers) {
        breakpoints.push_back(tier.breakpoint);
    }
    return breakpoints;
}

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RankTiers, TheFirstLookLeavesOnlyTheBestTierReached) {
    const auto catalog = Tiers({100, 1, 2, 3, 4, 5, 10, 25, 50});
    RankClaims claims;
    RankTierLists lists = BuildRankTiers(catalog, 37, claims);
    EXPECT_THAT(Breakpoints(lists.all), ElementsAre(1, 2, 3, 4, 5, 10, 25, 50, 100));
    EXPECT_EQ(claims.highestClaimed, 100);
    EXPECT_THAT(Breakpoints(lists.claimable), ElementsAre(50));

    // Claimable tiers run from the rank up to, but not including, highestClaimed: rank 37 with 50
    // leaves none, rank 3 with 10 leaves 3, 4 and 5.
    claims.highestClaimed = 50;
    EXPECT_THAT(Breakpoints(BuildRankTiers(catalog, 37, claims).claimable), IsEmpty());
    claims.highestClaimed = 10;
    EXPECT_THAT(Breakpoints(BuildRankTiers(catalog, 3, claims).claimable), ElementsAre(3, 4, 5));
}

TEST(RankTiers, ARankBelowEveryTierWaitsAndAnUnknownOneReachesNone) {
    const auto catalog = Tiers({1, 10, 50, 100});
    RankClaims unknown;
    EXPECT_THAT(BuildRankTiers(catalog, 0, unknown).claimable, IsEmpty());
    EXPECT_FALSE(unknown.firstEligible);

    RankClaims claims;
    BuildRankTiers(catalog, 5000, claims);
    EXPECT_EQ(std::pair(claims.highestClaimed, claims.firstEligible), std::pair(10000, true));
    EXPECT_THAT(Breakpoints(BuildRankTiers(catalog, 50, claims).claimable), ElementsAre(50, 100));

    // Rank 80 reaches 100, the last tier, so there is no further breakpoint to store and 10000
    // stands in.
    RankClaims last;
    BuildRankTiers(catalog, 80, last);
    EXPECT_EQ(last.highestClaimed, 10000);
}

} // namespace
} // namespace game
