#include "server/storage/RankIndex.h"
#include "server/storage/SqlConnection.h"
#include "server/storage/Storage.h"

namespace server {

namespace {

void AppendRanked(std::vector<RankedRow>& board, Rows rows) {
    while (rows.Next()) {
        board.push_back({rows[0].getInt64(), rows[1].getString(), rows[2].getInt64()});
    }
}

} // namespace

std::map<std::string, std::int64_t> Storage::Statistics(PlayerKey player) {
    std::map<std::string, std::int64_t> statistics;
    Rows rows = database->Query("SELECT name, value FROM statistics WHERE player = ?", player);
    while (rows.Next()) {
        statistics.emplace(rows[0].getString(), rows[1].getInt64());
    }
    return statistics;
}

std::optional<std::int64_t> Storage::Statistic(PlayerKey player, const std::string& name) {
    Rows rows =
        database->Query("SELECT value FROM statistics WHERE player = ? AND name = ?", player, name);
    return rows.Next() ? std::optional(rows[0].getInt64()) : std::nullopt;
}

void Storage::SetStatistic(PlayerKey player, const std::string& name, std::int64_t value) {
    const bool ranked = ranks.contains(name);
    SetStatistic(player, name, value, ranked ? Statistic(player, name) : std::nullopt);
}

void Storage::SetStatistic(PlayerKey player, const std::string& name, std::int64_t value,
                           std::optional<std::int64_t> held) {
    if (const auto loaded = ranks.find(name); loaded != ranks.end()) {
        if (held) {
            loaded->second->Erase({*held, player});
        }
        loaded->second->Insert({value, player});
    }
    database->Execute("INSERT INTO statistics (player, name, value) VALUES (?, ?, ?) "
                      "ON CONFLICT (player, name) DO UPDATE SET value = excluded.value "
                      "WHERE statistics.value != excluded.value",
                      player, name, value);
}

void Storage::ForgetRanks() {
    ranks.clear();
}

RankIndex& Storage::Ranks(const std::string& name) {
    auto& index = ranks[name];
    if (!index) {
        index = std::make_unique<RankIndex>();
        Rows rows = database->Query("SELECT value, player FROM statistics WHERE name = ?", name);
        while (rows.Next()) {
            index->Insert({rows[0].getInt64(), rows[1].getInt64()});
        }
    }
    return *index;
}

int Storage::CountRankedAbove(const std::string& name, const RankedRow& row) {
    // Other servers write the boards of a shared database, so it counts them itself.
    if (database->Kind() == Dialect::Postgres) {
        Rows rows = database->Query("SELECT (SELECT count(*) FROM statistics WHERE name = ?1 AND "
                                    "value > ?2) + (SELECT count(*) FROM statistics WHERE name = "
                                    "?1 AND value = ?2 AND player < ?3)",
                                    name, row.value, row.player);
        rows.Next();
        return rows[0].getInt();
    }
    return Ranks(name).CountAbove({row.value, row.player});
}

void Storage::EraseStatistics(PlayerKey player) {
    ForgetRanks();
    database->Execute("DELETE FROM statistics WHERE player = ?", player);
}

// Ties and better or worse values are asked for separately, which makes each query one range of
// the index. On the embedded database, INDEXED BY turns a plan that cannot use it into an error.

std::vector<RankedRow> Storage::RankedAbove(const std::string& name, const RankedRow& row,
                                            int count) {
    std::vector<RankedRow> board;
    AppendRanked(
        board, database->Query({"SELECT player, display_name, value FROM statistics INDEXED BY "
                                "statistics_by_rank JOIN players ON id = player WHERE name = ? AND "
                                "value = ? AND player < ? ORDER BY player DESC LIMIT ?",
                                "SELECT player, display_name, value FROM statistics "
                                "JOIN players ON id = player WHERE name = ? AND "
                                "value = ? AND player < ? ORDER BY player DESC LIMIT ?"},
                               name, row.value, row.player, count));
    AppendRanked(
        board, database->Query({"SELECT player, display_name, value FROM statistics INDEXED BY "
                                "statistics_by_rank JOIN players ON id = player WHERE name = ? AND "
                                "value > ? ORDER BY value, player DESC LIMIT ?",
                                "SELECT player, display_name, value FROM statistics "
                                "JOIN players ON id = player WHERE name = ? AND "
                                "value > ? ORDER BY value, player DESC LIMIT ?"},
                               name, row.value, count - static_cast<int>(board.size())));
    return board;
}

std::vector<RankedRow> Storage::RankedBelow(const std::string& name, const RankedRow& row,
                                            int count) {
    std::vector<RankedRow> board;
    AppendRanked(
        board, database->Query({"SELECT player, display_name, value FROM statistics INDEXED BY "
                                "statistics_by_rank JOIN players ON id = player WHERE name = ? AND "
                                "value = ? AND player > ? ORDER BY player LIMIT ?",
                                "SELECT player, display_name, value FROM statistics "
                                "JOIN players ON id = player WHERE name = ? AND "
                                "value = ? AND player > ? ORDER BY player LIMIT ?"},
                               name, row.value, row.player, count));
    AppendRanked(
        board, database->Query({"SELECT player, display_name, value FROM statistics INDEXED BY "
                                "statistics_by_rank JOIN players ON id = player WHERE name = ? AND "
                                "value < ? ORDER BY value DESC, player LIMIT ?",
                                "SELECT player, display_name, value FROM statistics "
                                "JOIN players ON id = player WHERE name = ? AND "
                                "value < ? ORDER BY value DESC, player LIMIT ?"},
                               name, row.value, count - static_cast<int>(board.size())));
    return board;
}

} // namespace server
