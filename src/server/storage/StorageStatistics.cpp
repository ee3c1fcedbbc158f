#include "server/storage/RankIndex.h"
#include "server/storage/SqlConnection.h"
#include "server/storage/Storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace server {

namespace {

// On the embedded database, the boards' index leaves out the races' boards, which are ranked in
// memory (see the schema). A statement that reads another board by name through the index says
// that it is not a race's, so that the database may use the index, whose rows are only those.
#define VERDONA_NOT_RACE "name NOT BETWEEN 'Export Race 0' AND 'Export Race :'"

bool IsRaceBoard(std::string_view name) {
    return name >= "Export Race 0" && name <= "Export Race :";
}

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
    for (const auto& [name, board] : unwritten) {
        if (const auto held = board.find(player); held != board.end()) {
            statistics.insert_or_assign(name, held->second);
        }
    }
    return statistics;
}

std::optional<std::int64_t> Storage::Statistic(PlayerKey player, const std::string& name) {
    if (const auto* board = UnwrittenOf(name)) {
        if (const auto held = board->find(player); held != board->end()) {
            return held->second;
        }
    }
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
    if (RankIndex* loaded = KeptRanks(name)) {
        if (held) {
            loaded->Erase({*held, player});
        }
        loaded->Insert({value, player});
    }
    // The table's row, written now, takes the place of one held in memory.
    if (auto found = unwritten.find(name);
        found != unwritten.end() && found->second.contains(player)) {
        SetUnwritten(found->second, player, std::nullopt);
    }
    database->Execute("INSERT INTO statistics (player, name, value) VALUES (?, ?, ?) "
                      "ON CONFLICT (player, name) DO UPDATE SET value = excluded.value "
                      "WHERE statistics.value != excluded.value",
                      player, name, value);
}

namespace {

/// A statement that writes `rows` rows of one statistic. Many rows to a statement cost the
/// database its work on each row but its start, its bookkeeping and its end only once; the name,
/// the same in every row, is bound once as ?2, and each row adds its player and its value.
struct StatisticBatch {
    explicit StatisticBatch(std::size_t rows) : rows(rows) {
        text = "INSERT INTO statistics (player, name, value) VALUES (?1, ?2, ?3)";
        for (std::size_t row = 1; row < rows; ++row) {
            text += fmt::format(", (?{}, ?2, ?{})", 2 * row + 2, 2 * row + 3);
        }
        text += " ON CONFLICT (player, name) DO UPDATE SET value = excluded.value WHERE "
                "statistics.value != excluded.value";
    }

    std::size_t rows;
    /// Made once and kept for the program's life, so that its address names the statement.
    std::string text;
};

} // namespace

void Storage::SetStatistics(std::span<const StatisticWrite> writes) {
    // The writes are taken in runs of one statistic, as its growth and a board's points come.
    for (std::size_t first = 0; first < writes.size();) {
        const std::string_view name = writes[first].name;
        std::size_t end = first + 1;
        while (end < writes.size() && writes[end].name == name) {
            ++end;
        }
        const std::span<const StatisticWrite> run = writes.subspan(first, end - first);
        first = end;
        // Only the embedded database keeps boards in memory.
        RankIndex* loaded = KeptRanks(name);
        if (loaded != nullptr) {
            for (const StatisticWrite& write : run) {
                if (write.held) {
                    loaded->Erase({*write.held, write.player});
                }
                loaded->Insert({write.value, write.player});
            }
        }
        auto board = unwritten.find(name);
        if (loaded != nullptr && IsRaceBoard(name)) {
            if (board == unwritten.end()) {
                board =
                    unwritten.emplace(std::string(name), std::map<PlayerKey, std::int64_t>()).first;
            }
            for (const StatisticWrite& write : run) {
                SetUnwritten(board->second, write.player, write.value);
            }
            continue;
        }
        // The table's rows, written now, take the place of any held in memory.
        if (board != unwritten.end()) {
            for (const StatisticWrite& write : run) {
                if (board->second.contains(write.player)) {
                    SetUnwritten(board->second, write.player, std::nullopt);
                }
            }
        }
        WriteStatisticRows(run);
    }
}

void Storage::WriteStatisticRows(std::span<const StatisticWrite> writes) {
    static const std::array<StatisticBatch, 4> batches{StatisticBatch(64), StatisticBatch(16),
                                                       StatisticBatch(4), StatisticBatch(1)};
    std::vector<SqlValue> values;
    for (std::size_t done = 0; done < writes.size();) {
        const StatisticBatch& batch = *std::ranges::find_if(
            batches, [&](const StatisticBatch& b) { return b.rows <= writes.size() - done; });
        values.clear();
        values.emplace_back(writes[done].player);
        values.emplace_back(writes[done].name);
        values.emplace_back(writes[done].value);
        for (const StatisticWrite& write : writes.subspan(done + 1, batch.rows - 1)) {
            values.emplace_back(write.player);
            values.emplace_back(write.value);
        }
        database->ExecuteValues(batch.text.c_str(), values);
        done += batch.rows;
    }
}

const std::map<PlayerKey, std::int64_t>* Storage::UnwrittenOf(std::string_view name) const {
    if (unwritten.empty()) {
        return nullptr;
    }
    const auto found = unwritten.find(name);
    return found == unwritten.end() ? nullptr : &found->second;
}

void Storage::SetUnwritten(std::map<PlayerKey, std::int64_t>& board, PlayerKey player,
                           std::optional<std::int64_t> value) {
    const auto found = board.lower_bound(player);
    const bool held = found != board.end() && found->first == player;
    unwrittenChanges.push_back(
        {&board, player, held ? std::optional(found->second) : std::nullopt});
    if (!value) {
        if (held) {
            board.erase(found);
        }
    } else if (held) {
        found->second = *value;
    } else {
        board.emplace_hint(found, player, *value);
    }
}

void Storage::UndoUnwritten(std::size_t mark) {
    while (unwrittenChanges.size() > mark) {
        const UnwrittenChange& change = unwrittenChanges.back();
        if (change.before) {
            (*change.board)[change.player] = *change.before;
        } else {
            change.board->erase(change.player);
        }
        unwrittenChanges.pop_back();
    }
}

std::size_t Storage::UnwrittenRows() const {
    std::size_t rows = 0;
    for (const auto& [name, board] : unwritten) {
        rows += board.size();
    }
    return rows;
}

void Storage::WriteUnwritten() {
    if (UnwrittenRows() == 0) {
        return;
    }
    // A transaction of its own, outside any call's, which nothing undoes.
    database->Begin();
    try {
        std::vector<StatisticWrite> writes;
        for (const auto& [name, board] : unwritten) {
            writes.clear();
            for (const auto& [player, value] : board) {
                writes.push_back({player, name, value, std::nullopt});
            }
            WriteStatisticRows(writes);
        }
        database->Commit();
    } catch (...) {
        if (database->InTransaction()) {
            database->Rollback();
        }
        throw;
    }
    unwritten.clear();
    database->Committed();
}

std::vector<std::pair<PlayerKey, std::int64_t>> Storage::RivalValues(const std::string& name) {
    std::vector<std::pair<PlayerKey, std::int64_t>> values;
    if (database->Kind() != Dialect::Postgres && IsRaceBoard(name)) {
        const std::vector<PlayerKey> rivals = Rivals();
        Ranks(name).Walk(0, true, [&](RankIndex::Entry entry) {
            if (std::ranges::binary_search(rivals, entry.second)) {
                values.emplace_back(entry.second, entry.first);
            }
            return true;
        });
        std::ranges::sort(values);
        return values;
    }
    Rows rows = database->Query({"SELECT statistics.player, statistics.value FROM statistics JOIN "
                                 "players ON players.id = statistics.player WHERE players.rival "
                                 "!= 0 AND statistics.name = ? AND " VERDONA_NOT_RACE
                                 " ORDER BY statistics.player",
                                 "SELECT statistics.player, statistics.value FROM statistics JOIN "
                                 "players ON players.id = statistics.player WHERE players.rival "
                                 "!= 0 AND statistics.name = ? ORDER BY statistics.player"},
                                name);
    while (rows.Next()) {
        values.emplace_back(rows[0].getInt64(), rows[1].getInt64());
    }
    return values;
}

void Storage::ForgetRanks() {
    ranks.clear();
    touchedRanks.clear();
    storedRaceBoards.reset();
}

void Storage::ForgetTouchedRanks() {
    for (const std::string& name : touchedRanks) {
        ranks.erase(name);
    }
    touchedRanks.clear();
}

void Storage::TouchRanks(std::string_view name) {
    if (std::ranges::find(touchedRanks, name) == touchedRanks.end()) {
        touchedRanks.emplace_back(name);
    }
}

void Storage::KeepRanks(const std::string& name) {
    if (database->Kind() != Dialect::Postgres) {
        Ranks(name);
    }
}

RankIndex* Storage::KeptRanks(std::string_view name) {
    const bool race = storedRaceBoards && IsRaceBoard(name);
    auto loaded = ranks.find(name);
    if (loaded == ranks.end()) {
        // A race's board that is known to be empty is put in memory as its first row comes;
        // one that may hold rows is read at its next look.
        if (!race || storedRaceBoards->contains(name)) {
            return nullptr;
        }
        storedRaceBoards->emplace(name);
        loaded = ranks.emplace(std::string(name), std::make_unique<RankIndex>()).first;
    }
    TouchRanks(name);
    return loaded->second.get();
}

RankIndex& Storage::Ranks(const std::string& name) {
    const bool race = IsRaceBoard(name);
    if (race && !storedRaceBoards && !ranks.contains(name)) {
        std::set<std::string, std::less<>>& names = storedRaceBoards.emplace();
        Rows rows = database->Query("SELECT DISTINCT name FROM statistics WHERE name BETWEEN "
                                    "'Export Race 0' AND 'Export Race :'");
        while (rows.Next()) {
            names.emplace(rows[0].getString());
        }
        // A board whose rows are held in memory for now holds them all the same.
        for (const auto& [board, held] : unwritten) {
            if (!held.empty()) {
                names.emplace(board);
            }
        }
    }
    auto& index = ranks[name];
    if (!index) {
        TouchRanks(name);
        index = std::make_unique<RankIndex>();
        // A race's board that may hold rows is read in a pass over the whole table. Every race's
        // board in memory is among those named, so that once forgotten it is read again.
        if (race && storedRaceBoards->emplace(name).second) {
            return *index;
        }
        Rows rows =
            race ? database->Query("SELECT value, player FROM statistics WHERE name = ?", name)
                 : database->Query(
                       "SELECT value, player FROM statistics WHERE name = ? AND " VERDONA_NOT_RACE,
                       name);
        // The rows held in memory only take the place of the table's.
        const std::map<PlayerKey, std::int64_t>* held = race ? UnwrittenOf(name) : nullptr;
        while (rows.Next()) {
            const PlayerKey player = rows[1].getInt64();
            if (held == nullptr || !held->contains(player)) {
                index->Insert({rows[0].getInt64(), player});
            }
        }
        if (held != nullptr) {
            for (const auto& [player, value] : *held) {
                index->Insert({value, player});
            }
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
    for (auto& [name, board] : unwritten) {
        if (board.contains(player)) {
            SetUnwritten(board, player, std::nullopt);
        }
    }
    database->Execute("DELETE FROM statistics WHERE player = ?", player);
}

// Ties and better or worse values are asked for separately, which makes each query one range of
// the index. On the embedded database, INDEXED BY turns a plan that cannot use it into an error.

std::vector<RankedRow> Storage::RankedInMemory(const std::string& name, const RankedRow& row,
                                               int count, bool above) {
    std::vector<RankedRow> board;
    const RankIndex& index = Ranks(name);
    const RankIndex::Entry own{row.value, row.player};
    const auto before = static_cast<std::size_t>(index.CountAbove(own));
    if (count <= 0 || (above && before == 0)) {
        return board;
    }
    const std::size_t first = above ? before - 1 : before + (index.Contains(own) ? 1 : 0);
    index.Walk(first, !above, [&](RankIndex::Entry entry) {
        // Every row of the board is a player's, whose name the players' table holds.
        Rows names = database->Query("SELECT display_name FROM players WHERE id = ?", entry.second);
        if (names.Next()) {
            board.push_back({entry.second, names[0].getString(), entry.first});
        }
        return static_cast<int>(board.size()) < count;
    });
    return board;
}

std::vector<RankedRow> Storage::RankedAbove(const std::string& name, const RankedRow& row,
                                            int count) {
    if (database->Kind() != Dialect::Postgres && IsRaceBoard(name)) {
        return RankedInMemory(name, row, count, true);
    }
    std::vector<RankedRow> board;
    AppendRanked(
        board,
        database->Query({"SELECT player, display_name, value FROM statistics INDEXED BY "
                         "statistics_by_rank JOIN players ON id = player WHERE " VERDONA_NOT_RACE
                         " AND name = ? AND "
                         "value = ? AND player < ? ORDER BY player DESC LIMIT ?",
                         "SELECT player, display_name, value FROM statistics "
                         "JOIN players ON id = player WHERE name = ? AND "
                         "value = ? AND player < ? ORDER BY player DESC LIMIT ?"},
                        name, row.value, row.player, count));
    AppendRanked(
        board,
        database->Query({"SELECT player, display_name, value FROM statistics INDEXED BY "
                         "statistics_by_rank JOIN players ON id = player WHERE " VERDONA_NOT_RACE
                         " AND name = ? AND "
                         "value > ? ORDER BY value, player DESC LIMIT ?",
                         "SELECT player, display_name, value FROM statistics "
                         "JOIN players ON id = player WHERE name = ? AND "
                         "value > ? ORDER BY value, player DESC LIMIT ?"},
                        name, row.value, count - static_cast<int>(board.size())));
    return board;
}

std::optional<std::int64_t> Storage::ValueAway(const std::string& name, const RankedRow& row,
                                               int distance, bool above) {
    if (distance < 1) {
        return std::nullopt;
    }
    // Other servers write the boards of a shared database, so it reads them from there; here
    // the board in memory is ordered as the index is, and a place is found without the rows
    // between.
    if (database->Kind() == Dialect::Postgres) {
        const std::vector<RankedRow> rows =
            above ? RankedAbove(name, row, distance) : RankedBelow(name, row, distance);
        return static_cast<int>(rows.size()) == distance ? std::optional(rows.back().value)
                                                         : std::nullopt;
    }
    const RankIndex& index = Ranks(name);
    const RankIndex::Entry entry{row.value, row.player};
    const auto before = static_cast<std::size_t>(index.CountAbove(entry));
    if (above) {
        return before >= static_cast<std::size_t>(distance) ? index.ValueAt(before - distance)
                                                            : std::nullopt;
    }
    const std::size_t own = index.Contains(entry) ? 1 : 0;
    return index.ValueAt(before + own + static_cast<std::size_t>(distance) - 1);
}

std::vector<RankedRow> Storage::RankedBelow(const std::string& name, const RankedRow& row,
                                            int count) {
    if (database->Kind() != Dialect::Postgres && IsRaceBoard(name)) {
        return RankedInMemory(name, row, count, false);
    }
    std::vector<RankedRow> board;
    AppendRanked(
        board,
        database->Query({"SELECT player, display_name, value FROM statistics INDEXED BY "
                         "statistics_by_rank JOIN players ON id = player WHERE " VERDONA_NOT_RACE
                         " AND name = ? AND "
                         "value = ? AND player > ? ORDER BY player LIMIT ?",
                         "SELECT player, display_name, value FROM statistics "
                         "JOIN players ON id = player WHERE name = ? AND "
                         "value = ? AND player > ? ORDER BY player LIMIT ?"},
                        name, row.value, row.player, count));
    AppendRanked(
        board,
        database->Query({"SELECT player, display_name, value FROM statistics INDEXED BY "
                         "statistics_by_rank JOIN players ON id = player WHERE " VERDONA_NOT_RACE
                         " AND name = ? AND "
                         "value < ? ORDER BY value DESC, player LIMIT ?",
                         "SELECT player, display_name, value FROM statistics "
                         "JOIN players ON id = player WHERE name = ? AND "
                         "value < ? ORDER BY value DESC, player LIMIT ?"},
                        name, row.value, count - static_cast<int>(board.size())));
    return board;
}

#undef VERDONA_NOT_RACE

} // namespace server
