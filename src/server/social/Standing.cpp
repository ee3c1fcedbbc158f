/*
 * Finds a player's place on a leaderboard and cuts out the rows around it. For the whole board,
 * storage counts and fetches the neighbours of the player's own row; for friends, a list is
 * gathered, sorted and sliced in memory. Both number places from zero and give out public ids
 * instead of storage keys. Reward items get their rank from a tag.
 */
#include "server/social/Standing.h"

#include <algorithm>
#include <charconv>

namespace server {

int PositionOf(Storage& storage, const Player& player, const std::string& statistic) {
    return storage.CountRankedAbove(statistic, {player.Key(), {}, player.Statistic(statistic)});
}

platform::LeaderboardResult RowsAroundPlayer(Storage& storage, const Player& player,
                                             const std::string& statistic, int maxRows) {
    const int others = maxRows - 1;
    const RankedRow own{player.Key(), player.Account().displayName, player.Statistic(statistic)};
    const int position = storage.CountRankedAbove(statistic, own);
    // At most half of the other rows are reserved for those above, and what the rows below leave
    // unfilled goes to them as well. With `maxRows` 11, position 50 and a single row below, 5 are
    // asked for, 1 comes, and 9 are taken from above.
    const auto below = storage.RankedBelow(statistic, own, others - std::min(position, others / 2));
    const auto above = storage.RankedAbove(statistic, own, others - static_cast<int>(below.size()));

    // The rows above come nearest first, so they are reversed to run from the top down.
    std::vector<RankedRow> rows(above.rbegin(), above.rend());
    rows.push_back(own);
    rows.insert(rows.end(), below.begin(), below.end());

    platform::LeaderboardResult result;
    int next = position - static_cast<int>(above.size());
    for (const RankedRow& row : rows) {
        result.rows.push_back({PublicId(row.player), row.displayName, next++, row.value});
    }
    return result;
}

platform::LeaderboardResult FriendRowsAroundPlayer(Storage& storage, const Player& player,
                                                   const std::string& statistic, int maxRows) {
    std::vector<RankedRow> rows{
        {player.Key(), player.Account().displayName, player.Statistic(statistic)}};
    for (const FriendRow& friendRow : storage.Friends(player.Key())) {
        rows.push_back({friendRow.player, storage.Account(friendRow.player)->displayName,
                        storage.Statistic(friendRow.player, statistic).value_or(0)});
    }
    // Equal values fall back to the key, which keeps the order of ties the same between calls.
    std::ranges::sort(rows, [](const RankedRow& a, const RankedRow& b) {
        return a.value != b.value ? a.value > b.value : a.player < b.player;
    });
    const auto own = std::ranges::find(rows, player.Key(), &RankedRow::player) - rows.begin();
    // With 20 rows, `maxRows` 5 and the player last at 19, the window would start at 17 but is
    // held to 15, so it stays full. The inner maximum keeps the upper bound from going below zero
    // on a short list.
    const auto first = std::clamp<std::ptrdiff_t>(
        own - (maxRows - 1) / 2, 0, std::max<std::ptrdiff_t>(0, std::ssize(rows) - maxRows));
    platform::LeaderboardResult result;
    for (auto index = first; index < std::min<std::ptrdiff_t>(std::ssize(rows), first + maxRows);
         ++index) {
        const RankedRow& row = rows[static_cast<std::size_t>(index)];
        result.rows.push_back(
            {PublicId(row.player), row.displayName, static_cast<int>(index), row.value});
    }
    return result;
}

std::optional<int> RankRewardBreakpoint(const platform::CatalogItem& item) {
    if (item.itemClass.find("leaderboardReward") == std::string::npos || item.tags.empty()) {
        return std::nullopt;
    }
    const std::string& tag = item.tags.front();
    int rank = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), rank);
    // The number must fill the whole tag, so "10th" is refused.
    if (error != std::errc() || end != tag.data() + tag.size() || rank < 1) {
        return std::nullopt;
    }
    return rank;
}

} // namespace server
