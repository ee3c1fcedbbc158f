/*
 * Answers a player's own statistics and the rows of a leaderboard around them, among all players
 * or among friends. Both board calls first bring the rivals' entries in storage up to date and
 * then read the rows from that same storage. The table at the end ties each call's name to its
 * function.
 */
#include "server/Registry.h"
#include "server/export/RivalPoints.h"
#include "server/rivals/RivalField.h"
#include "server/social/Standing.h"

namespace server {
namespace {

using engine::Json;

constexpr int mostRows = 100;

Json GetStatistics(Call& call) {
    const std::vector<std::string> names = call.args.Texts("names");
    platform::StatisticsResult result{call.storage.Statistics(call.player.Key())};
    // No names means no filter: the player gets every statistic. A name the player has no
    // statistic for is simply absent from the answer.
    if (!names.empty()) {
        std::erase_if(result.statistics, [&](const auto& entry) {
            return std::ranges::find(names, entry.first) == names.end();
        });
    }
    return engine::ToJson(result);
}

// A board's answer is read at every load; its rows are written as text, the same text as their
// tree would print, without the tree in between.
std::string GetLeaderboardAroundPlayer(Call& call) {
    const std::string& statistic = call.args.Name("statistic");
    const int maxRows = call.args.Int("maxRows", 1, mostRows);
    // The order matters: the rows are read from storage, so rivals grown or scored after the read
    // would be missing from this answer.
    GrowRivalBoard(call.storage, statistic, call.rivalsGrown);
    WriteRivalPointsOfBoard(call.storage, call.content, statistic, call.now);
    return engine::ToJsonText(RowsAroundPlayer(call.storage, call.player, statistic, maxRows));
}

std::string GetFriendLeaderboardAroundPlayer(Call& call) {
    const std::string& statistic = call.args.Name("statistic");
    const int maxRows = call.args.Int("maxRows", 1, mostRows);
    // The same preparation as for the whole board, and again before the rows are read.
    GrowRivalBoard(call.storage, statistic, call.rivalsGrown);
    WriteRivalPointsOfBoard(call.storage, call.content, statistic, call.now);
    return engine::ToJsonText(
        FriendRowsAroundPlayer(call.storage, call.player, statistic, maxRows));
}

const Endpoint endpoints[] = {
    {"GetStatistics", GetStatistics},
    {"GetLeaderboardAroundPlayer", GetLeaderboardAroundPlayer},
    {"GetFriendLeaderboardAroundPlayer", GetFriendLeaderboardAroundPlayer},
};

} // namespace
} // namespace server
