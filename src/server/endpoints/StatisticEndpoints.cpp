#include "server/Registry.h"

namespace server {
namespace {

using engine::Json;

constexpr int mostRows = 100;

Json GetStatistics(Call& call) {
    const std::vector<std::string> names = call.args.Texts("names");
    platform::StatisticsResult result{call.storage.Statistics(call.player.Key())};
    if (!names.empty()) {
        std::erase_if(result.statistics, [&](const auto& entry) {
            return std::ranges::find(names, entry.first) == names.end();
        });
    }
    return engine::ToJson(result);
}

/// The player is in the middle, or as near to it as the ends of the board allow. One who is not on
/// the board sees themselves where a value of 0 would put them.
Json GetLeaderboardAroundPlayer(Call& call) {
    const std::string& statistic = call.args.Name("statistic");
    const int others = call.args.Int("maxRows", 1, mostRows) - 1;

    const RankedRow own{call.player.Key(), call.player.Account().displayName,
                        call.player.Statistic(statistic)};
    const int position = call.storage.CountRankedAbove(statistic, own);
    const auto below =
        call.storage.RankedBelow(statistic, own, others - std::min(position, others / 2));
    const auto above =
        call.storage.RankedAbove(statistic, own, others - static_cast<int>(below.size()));

    std::vector<RankedRow> rows(above.rbegin(), above.rend());
    rows.push_back(own);
    rows.insert(rows.end(), below.begin(), below.end());

    platform::LeaderboardResult result;
    int next = position - static_cast<int>(above.size());
    for (const RankedRow& row : rows) {
        result.rows.push_back({PublicId(row.player), row.displayName, next++, row.value});
    }
    return engine::ToJson(result);
}

const Endpoint endpoints[] = {
    {"GetStatistics", GetStatistics},
    {"GetLeaderboardAroundPlayer", GetLeaderboardAroundPlayer},
};

} // namespace
} // namespace server
