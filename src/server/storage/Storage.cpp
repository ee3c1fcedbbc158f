/*
 * Carries out the storage operations as SQL on one connection, either the embedded database or one
 * handed in. Transact surrounds a piece of work with a transaction and repeats it after a
 * conflict, while Attempt lets part of that work fail on its own. The work calls the row
 * operations, which bind their values and copy the rows into plain results. Some members cache
 * what the tables hold or note rows not yet written, so each rollback has to put them right too.
 * Operations of several statements, such as AddSession, need a surrounding transaction to take
 * effect as a whole.
 */
#include "server/storage/Storage.h"

#include "engine/Json.h"
#include "platform/Localization.h"
#include "server/storage/Database.h"
#include "server/storage/RankIndex.h"

#include <SQLiteCpp/Exception.h>

#include <chrono>
#include <thread>

namespace server {

namespace {

/// Keys as a JSON list, which a statement that is prepared once can take apart.
std::string KeyList(const std::vector<std::string>& keys) {
    // By default the dump throws on text that is not valid UTF-8; with `replace` such a key is
    // looked up in an altered form instead.
    return engine::Json(keys).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

// Takes the rows by value, so the statement is reset once the key has been copied out. No row
// gives nothing, but a NULL in the row would be read as a number, so queries must not return one.
std::optional<PlayerKey> FirstKey(Rows rows) {
    return rows.Next() ? std::optional(rows[0].getInt64()) : std::nullopt;
}

/// How often a transaction that others got in the way of is tried, and how long the first pause
/// before the next try is; each pause is longer than the one before.
constexpr int mostTries = 8;
constexpr auto firstPause = std::chrono::milliseconds(1);

} // namespace

Storage::Storage(const std::filesystem::path& folder, bool durable, bool gameExpected)
    : database(std::make_unique<Database>(folder, durable, gameExpected)) {}

Storage::Storage(std::unique_ptr<SqlConnection> connection) : database(std::move(connection)) {}

Storage::~Storage() {
    // The rows are the rivals' points, which their boards' readers bring up to date anyway; a
    // database that cannot take them now loses nothing else.
    try {
        // An exception that left a destructor would end the process, hence the catch of
        // everything.
        WriteUnwritten();
    } catch (...) {
    }
}

// The work may run up to eight times, so whatever it changes outside the database and the members
// put right here must bear repeating. Only a `StorageConflict` leads to another try; any other
// exception is passed on after the rollback.
void Storage::Transact(const std::function<void()>& work) {
    if (UnwrittenRows() > mostUnwrittenRows) {
        // The rows follow from the clock, so a call does not fail for them: they wait for the
        // next.
        try {
            // This comes before Begin, so a failure here cannot undo any of the work.
            WriteUnwritten();
        } catch (const std::exception&) {
        }
    }
    for (int tried = 1;; ++tried) {
        database->Begin();
        // These three note what the current try has changed in memory, so each try starts with
        // them empty.
        touchedRanks.clear();
        rivalsChanged = false;
        unwrittenChanges.clear();
        try {
            work();
            // A failing commit is treated like failing work: rolled back, and tried again if it
            // was a conflict.
            database->Commit();
            // The tables now agree with memory, so the notes are dropped without undoing anything.
            touchedRanks.clear();
            rivalsChanged = false;
            unwrittenChanges.clear();
            break;
        } catch (const StorageConflict&) {
            if (database->InTransaction()) {
                database->Rollback();
            }
            // Memory must follow the rollback, or the next try would build on ranks and rivals
            // that the tables no longer hold. The mark 0 takes back all that this try noted as
            // unwritten.
            ForgetTouchedRanks();
            ForgetChangedRivals();
            UndoUnwritten(0);
            if (tried == mostTries) {
                throw;
            }
        } catch (...) {
            // After some errors, a full disk among them, SQLite has rolled back by itself.
            if (database->InTransaction()) {
                database->Rollback();
            }
            ForgetTouchedRanks();
            ForgetChangedRivals();
            UndoUnwritten(0);
            throw;
        }
        // The pause grows by one millisecond a try: 1 ms after the first, 7 ms after the seventh,
        // 28 ms in all. The eighth conflict is rethrown above.
        std::this_thread::sleep_for(firstPause * tried);
    }
    // Upkeep waits until here because SQLite cannot checkpoint while its own connection is in a
    // write transaction.
    database->Committed();
}

// To be called within a transaction. If the work throws, its own changes are undone and the
// exception is passed on, so a caller that catches it can go on with the transaction.
void Storage::Attempt(const std::function<void()>& work) {
    try {
        // The commit releases the savepoint.
        database->Execute("SAVEPOINT attempt");
        // Changes noted before this mark belong to earlier work of the transaction and survive a
        // failed attempt.
        const std::size_t unwrittenMark = unwrittenChanges.size();
        try {
            work();
        } catch (...) {
            // If SQLite has already rolled back the whole transaction, the savepoint is gone too,
            // and returning to it would raise a second error in place of the first.
            if (database->InTransaction()) {
                database->Execute("ROLLBACK TO SAVEPOINT attempt");
            }
            // Those touched before the attempt are forgotten as well, and read again if needed.
            ForgetTouchedRanks();
            ForgetChangedRivals();
            UndoUnwritten(unwrittenMark);
            throw;
        }
    } catch (const SQLite::Exception& error) {
        // Callers thus need not know SQLite's exception type; exceptions of other types pass
        // through unchanged.
        throw StorageError(error.what());
    }
}

// Drops the cached list only if this transaction changed the rivals, since a list it did not touch
// is still right after a rollback.
void Storage::ForgetChangedRivals() {
    // The mark stays until the transaction ends, as a list read after an undone attempt may hold
    // rivals that the transaction made before it.
    if (rivalsChanged) {
        rivalKeys.reset();
    }
}

void Storage::LockPlayer(PlayerKey player) {
    // A transaction of the embedded database holds all of it already.
    if (database->Kind() == Dialect::Postgres) {
        // The row stays locked until the transaction ends, so this belongs before the reads that a
        // later write depends on. An unknown player has no row, and nothing is locked.
        database->Query("SELECT 1 FROM players WHERE id = ? FOR UPDATE", player).Next();
    }
}

PlayerKey Storage::AddPlayer(engine::DateTime created) {
    // An insert that does not throw returns its one row, so the optional can be dereferenced. The
    // other columns take the schema's defaults.
    return *FirstKey(
        database->Query("INSERT INTO players (created) VALUES (?) RETURNING id", created.ticks));
}

std::optional<AccountRow> Storage::Account(PlayerKey player) {
    Rows rows = database->Query(
        "SELECT created, display_name, banned, cents_spent, networth FROM players WHERE id = ?",
        player);
    if (!rows.Next()) {
        return std::nullopt;
    }
    return AccountRow{engine::DateTime{rows[0].getInt64()}, rows[1].getString(),
                      rows[2].getInt() != 0, rows[3].getInt64(), rows[4].getDouble()};
}

// Nothing means that there is no such player, which differs from false.
std::optional<bool> Storage::Banned(PlayerKey player) {
    Rows rows = database->Query("SELECT banned FROM players WHERE id = ?", player);
    return rows.Next() ? std::optional(rows[0].getInt() != 0) : std::nullopt;
}

// Overwrites all of these columns, so the caller passes a complete row, usually one read before;
// `created` is not written. The name and its folded key must change together, as the unique index
// is on the key: with "Anna" taken, "ANNA" fails. Empty names are outside the index and may
// repeat.
void Storage::UpdateAccount(PlayerKey player, const AccountRow& account) {
    database->Execute(
        "UPDATE players SET display_name = ?, name_key = ?, banned = ?, cents_spent = "
        "?, networth = ? WHERE id = ?",
        account.displayName, platform::FoldedCase(account.displayName), int{account.banned},
        account.centsSpent, account.networth, player);
}

std::optional<PlayerKey> Storage::PlayerOfDevice(const std::string& hash) {
    return FirstKey(database->Query("SELECT player FROM devices WHERE hash = ?", hash));
}

// The newest session decides, by its id and not by its last use; without sessions it is the player
// with the highest id. The EXISTS keeps an empty database from returning a row with NULL, which
// would be read as player 0.
std::optional<PlayerKey> Storage::LatestPlayer() {
    return FirstKey(database->Query("SELECT coalesce((SELECT player FROM sessions ORDER BY id DESC "
                                    "LIMIT 1), (SELECT max(id) FROM players)) WHERE EXISTS "
                                    "(SELECT 1 FROM players)"));
}

// The hash is the primary key, so linking a device that is already linked throws, even for the
// same player.
void Storage::LinkDevice(PlayerKey player, const std::string& hash) {
    database->Execute("INSERT INTO devices (hash, player) VALUES (?, ?)", hash, player);
}

bool Storage::UnlinkDevice(PlayerKey player, const std::string& hash) {
    return database->Execute("DELETE FROM devices WHERE hash = ? AND player = ?", hash, player) > 0;
}

std::optional<PlayerKey> Storage::PlayerOfGamesServices(const std::string& hash) {
    return FirstKey(database->Query("SELECT id FROM players WHERE games_services = ?", hash));
}

// Links when the player has no link yet or already has this one: a NULL coalesces to the new hash
// and matches, while a different hash does not and gives false. A hash that another player holds
// breaks the UNIQUE rule and throws.
bool Storage::LinkGamesServices(PlayerKey player, const std::string& hash) {
    return database->Execute("UPDATE players SET games_services = ?1 WHERE id = ?2 AND "
                             "coalesce(games_services, ?1) = ?1",
                             hash, player) > 0;
}

// The comparison is strict: a session last used exactly at `usedSince` has lapsed.
std::optional<PlayerKey> Storage::PlayerOfSession(const std::string& hash,
                                                  engine::DateTime usedSince) {
    return FirstKey(database->Query("SELECT player FROM sessions WHERE hash = ? AND used > ?", hash,
                                    usedSince.ticks));
}

void Storage::AddSession(PlayerKey player, const std::string& hash, engine::DateTime now,
                         int keep) {
    database->Execute("INSERT INTO sessions (hash, player, used) VALUES (?, ?, ?)", hash, player,
                      now.ticks);
    // Keeps the newest `keep` sessions, the one just added included. With ids 9, 7, 5 and 2 and
    // `keep` 3, the offset lands on 2, and ids up to 2 go. With no more than `keep` sessions the
    // subquery is NULL, the comparison is never true, and nothing is deleted.
    database->Execute("DELETE FROM sessions WHERE player = ?1 AND id <= (SELECT id FROM sessions "
                      "WHERE player = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                      player, keep);
}

// A session used later than `unless` is left alone, which spares a write for each request in quick
// succession.
void Storage::TouchSession(const std::string& hash, engine::DateTime now, engine::DateTime unless) {
    database->Execute("UPDATE sessions SET used = ? WHERE hash = ? AND used <= ?", now.ticks, hash,
                      unless.ticks);
}

std::optional<std::string> Storage::Receipt(PlayerKey player, const std::string& kind,
                                            const std::string& id) {
    Rows rows = database->Query(
        "SELECT given FROM receipts WHERE player = ? AND kind = ? AND id = ?", player, kind, id);
    return rows.Next() ? std::optional(rows[0].getString()) : std::nullopt;
}

void Storage::PutReceipt(PlayerKey player, const std::string& kind, const std::string& id,
                         const std::string& given) {
    database->Execute("INSERT INTO receipts (player, kind, id, given) VALUES (?, ?, ?, ?) "
                      "ON CONFLICT (player, kind, id) DO UPDATE SET given = excluded.given",
                      player, kind, id, given);
}

std::optional<std::string> Storage::Document(PlayerKey player, Scope scope,
                                             const std::string& key) {
    Rows rows =
        database->Query("SELECT value FROM documents WHERE player = ? AND scope = ? AND key = ?",
                        player, static_cast<int>(scope), key);
    return rows.Next() ? std::optional(rows[0].getString()) : std::nullopt;
}

// An empty list of keys means every document of the scope, not none. The keys travel as one JSON
// parameter, so the SQL text stays the same for any number of them, as statements kept by their
// address require.
Rows Storage::DocumentRows(PlayerKey player, Scope scope, const std::vector<std::string>& keys) {
    return keys.empty() ? database->Query("SELECT key, value FROM documents WHERE player = ? AND "
                                          "scope = ?",
                                          player, static_cast<int>(scope))
                        : database->Query({"SELECT key, value FROM documents WHERE player = ? AND "
                                           "scope = ? AND key IN (SELECT value FROM json_each(?))",
                                           "SELECT key, value FROM documents WHERE player = ? AND "
                                           "scope = ? AND key IN (SELECT json_array_elements_text("
                                           "CAST(? AS json)))"},
                                          player, static_cast<int>(scope), KeyList(keys));
}

// Keys without a document are simply missing from the map.
std::map<std::string, std::string> Storage::Documents(PlayerKey player, Scope scope,
                                                      const std::vector<std::string>& keys) {
    std::map<std::string, std::string> documents;
    Rows rows = DocumentRows(player, scope, keys);
    while (rows.Next()) {
        documents.emplace(rows[0].getString(), rows[1].getString());
    }
    return documents;
}

std::optional<std::map<std::string, std::string>>
Storage::DocumentsWithin(PlayerKey player, Scope scope, const std::vector<std::string>& keys,
                         std::int64_t mostBytes) {
    // A shared database sends the whole answer at once, so it is sized first. The embedded one
    // gives a row at a time, so the rows are counted as they are read, which spares reading
    // every text twice.
    if (database->Kind() == Dialect::Postgres) {
        if (SizeOfDocuments(player, scope, keys).bytes > mostBytes) {
            return std::nullopt;
        }
        return Documents(player, scope, keys);
    }
    std::map<std::string, std::string> documents;
    std::int64_t bytes = 0;
    Rows rows = DocumentRows(player, scope, keys);
    while (rows.Next()) {
        std::string key = rows[0].getString();
        std::string value = rows[1].getString();
        bytes += static_cast<std::int64_t>(key.size() + value.size());
        // Keys count as well as values, and the limit itself is allowed: with 10 bytes, documents
        // of 6 and 4 pass, while 6 and 5 give nothing. An empty map means that there were no
        // documents.
        if (bytes > mostBytes) {
            return std::nullopt;
        }
        documents.emplace(std::move(key), std::move(value));
    }
    return documents;
}

// SQLite's `length` counts the characters of a text, so "é" would be 1; cast to a blob it is 2,
// the same as `octet_length` gives in PostgreSQL.
DocumentSizes Storage::SizeOfDocuments(PlayerKey player, Scope scope,
                                       const std::vector<std::string>& keys) {
    // Sizes are of the UTF-8 text, as the limits of a request count them.
    Rows rows =
        keys.empty()
            ? database->Query({"SELECT count(*), total(length(CAST(key AS BLOB)) + "
                               "length(CAST(value AS BLOB))) FROM documents WHERE player = ? AND "
                               "scope = ?",
                               "SELECT count(*), coalesce(sum(octet_length(key) + "
                               "octet_length(value)), 0) FROM documents WHERE player = ? AND "
                               "scope = ?"},
                              player, static_cast<int>(scope))
            : database->Query({"SELECT count(*), total(length(CAST(key AS BLOB)) + "
                               "length(CAST(value AS BLOB))) FROM documents WHERE player = ? AND "
                               "scope = ? AND key IN (SELECT value FROM json_each(?))",
                               "SELECT count(*), coalesce(sum(octet_length(key) + "
                               "octet_length(value)), 0) FROM documents WHERE player = ? AND "
                               "scope = ? AND key IN (SELECT json_array_elements_text("
                               "CAST(? AS json)))"},
                              player, static_cast<int>(scope), KeyList(keys));
    // An aggregate without GROUP BY returns one row even when no document matches, so the result
    // needs no check.
    rows.Next();
    // SQLite's `total` yields a floating-point number, 0.0 for no rows, so the sum is read as a
    // double on both databases.
    return {rows[0].getInt(), static_cast<std::int64_t>(rows[1].getDouble())};
}

void Storage::PutDocument(PlayerKey player, Scope scope, const std::string& key,
                          const std::string& value) {
    database->Execute("INSERT INTO documents (player, scope, key, value) VALUES (?, ?, ?, ?) "
                      "ON CONFLICT (player, scope, key) DO UPDATE SET value = excluded.value",
                      player, static_cast<int>(scope), key, value);
}

void Storage::DeleteDocument(PlayerKey player, Scope scope, const std::string& key) {
    database->Execute("DELETE FROM documents WHERE player = ? AND scope = ? AND key = ?", player,
                      static_cast<int>(scope), key);
}

// On PostgreSQL the kind's number is part of the sequence's name, and the schema creates
// `journal_0` to `journal_2`, so a further kind needs a sequence of its own there.
void Storage::AddToJournal(JournalKind kind, const JournalRow& entry, int keep) {
    // The shared database numbers entries from a sequence of each kind, so that servers that
    // write at once do not take the same number; a number that a transaction took and gave up
    // is left out.
    database->Execute({"INSERT INTO journal (kind, number, player, time, name, body) "
                       "VALUES (?1, ifnull((SELECT max(number) FROM journal WHERE kind = ?1), 0) "
                       "+ 1, ?2, ?3, ?4, ?5)",
                       "INSERT INTO journal (kind, number, player, time, name, body) "
                       "VALUES (?1, nextval(CAST('journal_' || CAST(?1 AS integer) AS regclass)), "
                       "?2, ?3, ?4, ?5)"},
                      static_cast<int>(kind), entry.player, entry.time.ticks, entry.name,
                      entry.body);
    // Trims by number, not by count: with a highest number of 120 and `keep` 100, entries up to 20
    // go and 21 to 120 stay. Where numbers were left out, fewer than `keep` remain.
    database->Execute("DELETE FROM journal WHERE kind = ?1 "
                      "AND number <= (SELECT max(number) FROM journal WHERE kind = ?1) - ?2",
                      static_cast<int>(kind), keep);
}

// The entries come oldest first.
std::vector<JournalRow> Storage::Journal(JournalKind kind) {
    std::vector<JournalRow> entries;
    Rows rows = database->Query(
        "SELECT player, time, name, body FROM journal WHERE kind = ? ORDER BY number",
        static_cast<int>(kind));
    while (rows.Next()) {
        entries.push_back({rows[0].getInt64(), engine::DateTime{rows[1].getInt64()},
                           rows[2].getString(), rows[3].getString()});
    }
    return entries;
}

} // namespace server
