/*
 * Ranks a player on one statistic's board and finds the tier which that place earns. Storage
 * supplies the points and the counts, `TierAt` picks the tier from them, and the tier's index then
 * leads to its neighbours. Tiers must therefore be listed best first. A `Standing` points into the
 * caller's list of tiers, which has to outlive it.
 */
#include "server/export/Standing.h"

#include <cmath>
#include <limits>

namespace server {
namespace {

constexpr int leadersShown = 5;

/// The last position that the tier holds.
int LowestOf(const Tier& tier, int players) {
    // Rounded up, so that a small board still has someone in a percentile tier: 10 percent of 25
    // players is 2.5, which gives position 3.
    return tier.IsPercentile ? static_cast<int>(std::ceil(players * tier.Percentile / 100.0))
                             : tier.LowestPosition;
}

/// The points of whoever holds that position, the player's own being at `own`.
std::optional<std::int64_t> PointsAt(Storage& storage, const std::string& statistic,
                                     const RankedRow& own, int ownPosition, int position) {
    if (position < 1 || position == ownPosition) {
        return position == ownPosition ? std::optional(own.value) : std::nullopt;
    }
    // From position 8, position 3 is 5 places away with the flag true, for upwards.
    return storage.ValueAway(statistic, own, std::abs(position - ownPosition),
                             position < ownPosition);
}

} // namespace

const Tier* TierAt(const std::vector<Tier>& tiers, int position, int players) {
    for (const Tier& tier : tiers) {
        // Percentile tiers all start at 1 and overlap, so the order decides. With tiers of 10 and
        // 50 percent and 20 players, position 2 is in both and gets the first; position 5 gets the
        // second.
        const int highest = tier.IsPercentile ? 1 : tier.HighestPosition;
        if (position >= highest && position <= LowestOf(tier, players)) {
            return &tier;
        }
    }
    // A position outside all bounds falls to the last tier; only an empty list gives null.
    return tiers.empty() ? nullptr : &tiers.back();
}

Standing StandingOf(Storage& storage, PlayerKey player, const std::string& statistic,
                    const std::vector<Tier>& tiers) {
    Standing standing;
    // No value is kept apart from a value of 0: both rank with 0 points, but a player without a
    // row is missing from the board's count and is added to it below.
    const std::optional<std::int64_t> points = storage.Statistic(player, statistic);
    const RankedRow own{player, "", points.value_or(0)};
    standing.points = own.value;
    standing.position = storage.CountRankedAbove(statistic, own) + 1;
    // Everyone on the board stands above the lowest value and the newest account.
    standing.players =
        storage.CountRankedAbove(statistic, {std::numeric_limits<PlayerKey>::max(), "",
                                             std::numeric_limits<std::int64_t>::min()}) +
        (points ? 0 : 1);
    standing.tier = TierAt(tiers, standing.position, standing.players);
    standing.leaders = storage.RankedBelow(
        statistic, {0, "", std::numeric_limits<std::int64_t>::max()}, leadersShown);

    if (standing.tier == nullptr) {
        return standing;
    }
    // Valid because `TierAt` returns a pointer into this same list.
    const auto index = standing.tier - tiers.data();
    if (index > 0) {
        standing.nextTier = &tiers[index - 1];
        const int last = LowestOf(*standing.nextTier, standing.players);
        if (const auto ahead = PointsAt(storage, statistic, own, standing.position, last)) {
            // One more than the gap, as equal points do not pass: 900 against 1000 needs 101.
            standing.toNext = std::max<std::int64_t>(0, *ahead - own.value + 1);
        }
    }
    if (static_cast<std::size_t>(index) + 1 < tiers.size()) {
        const int first = LowestOf(*standing.tier, standing.players) + 1;
        // With nobody below, the lead is over nothing.
        const auto behind = PointsAt(storage, statistic, own, standing.position, first);
        standing.toPrevious = std::max<std::int64_t>(0, own.value - behind.value_or(0));
    }
    return standing;
}

// The names and points of the leaders go out as two lists in the same order, matched by index.
engine::Json StandingForClient(const Standing& standing) {
    engine::Json names = engine::Json::array();
    engine::Json points = engine::Json::array();
    for (const RankedRow& row : standing.leaders) {
        names.push_back(row.displayName);
        points.push_back(row.value);
    }
    return {{"PlayerPosition", standing.position},
            {"PlayerStat", standing.points},
            {"EventRank", standing.tier ? standing.tier->Title : ""},
            {"NextEventRank", standing.nextTier ? standing.nextTier->Title : ""},
            {"AmountToNextRank", standing.toNext},
            {"AmountToPreviousRank", standing.toPrevious},
            {"TotalPlayers", standing.players},
            {"IsComplete", false},
            {"Top5", std::move(names)},
            {"Top5Stats", std::move(points)}};
}

engine::Json RewardsForClient(const Tier* tier) {
    return tier ? engine::ToJson(tier->Rewards) : engine::Json::array();
}

} // namespace server
