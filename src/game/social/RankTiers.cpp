/*
 * Turns the catalog into sorted rank tiers and works out which can be claimed, updating the
 * caller's claim state on the way.
 */
#include "game/social/RankTiers.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

std::optional<int> BreakpointOf(const platform::CatalogItem& item) {
    if (item.itemClass.find("leaderboardReward") == std::string::npos || item.tags.empty()) {
        return std::nullopt;
    }
    const std::string& tag = item.tags.front();
    int rank = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), rank);
    // The whole tag must be a number: "100" gives 100, while "100a" and an empty tag give no tier.
    return error == std::errc() && end == tag.data() + tag.size() ? std::optional(rank)
                                                                  : std::nullopt;
}

} // namespace

RankTierLists BuildRankTiers(const std::vector<platform::CatalogItem>& catalog, int rank,
                             RankClaims& claims) {
    RankTierLists lists;
    for (const platform::CatalogItem& item : catalog) {
        if (const auto breakpoint = BreakpointOf(item)) {
            // A later item of the same rank replaces the earlier.
            std::erase_if(lists.all,
                          [&](const RankTier& tier) { return tier.breakpoint == *breakpoint; });
            // The tier points into the caller's catalog, which must outlive the lists and stay
            // unmoved.
            lists.all.push_back({*breakpoint, &item});
        }
    }
    std::ranges::stable_sort(lists.all, {}, &RankTier::breakpoint);
    if (claims.highestClaimed == 0) {
        claims.highestClaimed = noneClaimed;
    }
    const auto reached = [&](const RankTier& tier) {
        return rank > 0 && tier.breakpoint >= rank && tier.breakpoint < claims.highestClaimed;
    };
    if (!claims.firstEligible && rank > 0) {
        if (const auto first = std::ranges::find_if(lists.all, reached); first != lists.all.end()) {
            // With tiers 10, 50 and 100 at rank 40, the first reached is 50, so highestClaimed
            // becomes 100 and only 50 is claimable. If no worse tier follows, noneClaimed keeps
            // the last one open.
            const auto next = std::next(first);
            claims.highestClaimed = next == lists.all.end() ? noneClaimed : next->breakpoint;
        }
        claims.firstEligible = true;
    }
    // `reached` holds claims by reference, so this loop already sees the limit set above.
    for (const RankTier& tier : lists.all) {
        if (tier.breakpoint < claims.highestClaimed) {
            lists.available.push_back(tier);
        }
        if (reached(tier)) {
            lists.claimable.push_back(tier);
        }
    }
    return lists;
}

} // namespace game
