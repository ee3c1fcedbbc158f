#pragma once

#include "engine/DateTime.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class RankIndex;
class Rows;
class SqlConnection;

/// A player's row in the database. Clients know players by `PublicId` only.
using PlayerKey = std::int64_t;

/// Who may touch a document. The numbers are stored.
enum class Scope {
    Player = 0,   ///< The save: the client reads and writes it.
    ReadOnly = 1, ///< The client reads it.
    Private = 2,  ///< The client never sees it.
};

/// The numbers are stored.
enum class JournalKind { PlayerEvent = 0, ErrorReport = 1, Feedback = 2 };

struct AccountRow {
    engine::DateTime created;
    std::string displayName;
    bool banned = false;
    std::int64_t centsSpent = 0;
    double networth = 0;
};

struct ItemRow {
    std::int64_t id = 0;
    std::string itemId;
    std::string catalogVersion;
    int uses = 1;
    engine::DateTime purchased;
    std::optional<engine::DateTime> expires;
};

struct RankedRow {
    PlayerKey player = 0;
    std::string displayName;
    std::int64_t value = 0;
};

struct DocumentSizes {
    int count = 0;
    /// Of the keys and values together.
    std::int64_t bytes = 0;
};

struct FriendRow {
    PlayerKey player = 0;
    std::optional<std::string> tags; ///< JSON text; none until the friend is tagged.
};

struct LoginRow {
    PlayerKey player = 0;
    std::string email;
    std::string username;
    std::string passwordHash;
};

struct SupportRow {
    engine::DateTime time;
    bool fromOperator = false;
    std::string body;
};

struct JournalRow {
    PlayerKey player = 0;
    engine::DateTime time;
    std::string name;
    std::string body;
};

/// The database failed, so the transaction cannot go on.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Another transaction got in the way; the database asks for this one to be run again.
class StorageConflict : public StorageError {
public:
    using StorageError::StorageError;
};

/// All of the service's SQL, on the embedded database or on a shared one. It knows rows, not
/// rules, and is used by one thread at a time.
class Storage {
public:
    /// The embedded database: see `Database`.
    Storage(const std::filesystem::path& folder, bool durable, bool gameExpected = false);
    explicit Storage(std::unique_ptr<SqlConnection> connection);
    /// Writes the rivals' points held in memory only (see `SetStatistics`).
    ~Storage();

    /// How many rows of the rivals' points are held in memory at most; past it, they are written
    /// to the table before the next transaction.
    static constexpr std::size_t mostUnwrittenRows = 8192;

    /// Commits what `work` did, or undoes all of it when it throws. When another transaction got
    /// in the way, undoes it and runs `work` again, a few times at most.
    void Transact(const std::function<void()>& work);
    /// Within a transaction: undoes only what `work` did when it throws. A failure of the database
    /// itself comes out as `StorageError`.
    void Attempt(const std::function<void()>& work);

    /// Within a transaction: makes calls of the same player on other connections wait until this
    /// transaction ends, so that what it reads stays true until it commits.
    void LockPlayer(PlayerKey player);

    // Accounts. Device identifiers, tokens and games-services identities arrive hashed.
    PlayerKey AddPlayer(engine::DateTime created);
    std::optional<AccountRow> Account(PlayerKey player);
    /// Whether the account is banned, read alone: every call asks.
    std::optional<bool> Banned(PlayerKey player);
    void UpdateAccount(PlayerKey player, const AccountRow& account);
    std::optional<PlayerKey> PlayerOfDevice(const std::string& hash);
    /// The player who logged in last.
    std::optional<PlayerKey> LatestPlayer();
    void LinkDevice(PlayerKey player, const std::string& hash);
    bool UnlinkDevice(PlayerKey player, const std::string& hash);
    std::optional<PlayerKey> PlayerOfGamesServices(const std::string& hash);
    /// False when the player is linked to a different identity.
    bool LinkGamesServices(PlayerKey player, const std::string& hash);
    /// The player of a session that was last used after `usedSince`.
    std::optional<PlayerKey> PlayerOfSession(const std::string& hash, engine::DateTime usedSince);
    /// Ends all but the player's `keep` newest sessions.
    void AddSession(PlayerKey player, const std::string& hash, engine::DateTime now, int keep);
    /// Records a use of the session if the last one recorded is older than `unless`.
    void TouchSession(const std::string& hash, engine::DateTime now, engine::DateTime unless);

    // Documents.
    std::optional<std::string> Document(PlayerKey player, Scope scope, const std::string& key);
    /// All of the scope's documents, or only those named.
    std::map<std::string, std::string> Documents(PlayerKey player, Scope scope,
                                                 const std::vector<std::string>& keys = {});
    DocumentSizes SizeOfDocuments(PlayerKey player, Scope scope,
                                  const std::vector<std::string>& keys = {});
    /// The same documents, or nothing where their keys and texts hold more than `mostBytes` of
    /// UTF-8 in all, found before more than that is held.
    std::optional<std::map<std::string, std::string>>
    DocumentsWithin(PlayerKey player, Scope scope, const std::vector<std::string>& keys,
                    std::int64_t mostBytes);
    void PutDocument(PlayerKey player, Scope scope, const std::string& key,
                     const std::string& value);
    void DeleteDocument(PlayerKey player, Scope scope, const std::string& key);

    /// What the player's request of a kind was given under the id, as JSON text. Kept for good.
    std::optional<std::string> Receipt(PlayerKey player, const std::string& kind,
                                       const std::string& id);
    void PutReceipt(PlayerKey player, const std::string& kind, const std::string& id,
                    const std::string& given);

    // Goods. Expired items are never returned.
    int Balance(PlayerKey player, const std::string& currency);
    void SetBalance(PlayerKey player, const std::string& currency, int amount);
    std::vector<ItemRow> Items(PlayerKey player, engine::DateTime now);
    std::vector<ItemRow> ItemsOfKind(PlayerKey player, const std::string& itemId,
                                     engine::DateTime now);
    std::optional<ItemRow> Item(PlayerKey player, std::int64_t id, engine::DateTime now);
    /// Inserts a row whose id is 0, giving it one, and updates any other.
    void PutItem(PlayerKey player, ItemRow& item);
    void DeleteItem(std::int64_t id);
    void DeleteExpiredItems(PlayerKey player, engine::DateTime now);
    /// False when the key was claimed before, by whichever player.
    bool Claim(PlayerKey player, const std::string& key);

    // Statistics. A board runs from the highest value down; the older account wins a tie.
    std::map<std::string, std::int64_t> Statistics(PlayerKey player);
    std::optional<std::int64_t> Statistic(PlayerKey player, const std::string& name);
    void SetStatistic(PlayerKey player, const std::string& name, std::int64_t value);
    /// The same, for a caller that has read in this transaction what the player holds now, or
    /// that the player holds none of it.
    void SetStatistic(PlayerKey player, const std::string& name, std::int64_t value,
                      std::optional<std::int64_t> held);
    /// One statistic to write, with what the player holds of it as `SetStatistic` takes it.
    struct StatisticWrite {
        PlayerKey player = 0;
        std::string_view name;
        std::int64_t value = 0;
        std::optional<std::int64_t> held;
    };
    /// Writes rivals' standings as `SetStatistic` does, many rows to a statement. Each player's
    /// statistic appears at most once. A rival's points in a race follow from the time, and every
    /// reader of a race's board brings them up to date first; on the embedded database, whose
    /// races' boards are ranked in memory, those rows are held there and written to the table when
    /// the storage closes or they pass `mostUnwrittenRows`, so that a new race's few hundred rows
    /// cost no work on the table in the call that ranks them.
    void SetStatistics(std::span<const StatisticWrite> writes);
    /// What each rival holds of the statistic, in the order of their keys; those who hold none
    /// are left out.
    std::vector<std::pair<PlayerKey, std::int64_t>> RivalValues(const std::string& name);
    int CountRankedAbove(const std::string& name, const RankedRow& row);
    /// The `count` rows next to `row`, the nearest first.
    std::vector<RankedRow> RankedAbove(const std::string& name, const RankedRow& row, int count);
    std::vector<RankedRow> RankedBelow(const std::string& name, const RankedRow& row, int count);
    /// The value of the row `distance` rows above `row`, or below it, which need not be on the
    /// board: the last of `RankedAbove` or `RankedBelow` with that count, or nothing where the
    /// board ends first.
    std::optional<std::int64_t> ValueAway(const std::string& name, const RankedRow& row,
                                          int distance, bool above);

    /// Takes the player off every board.
    void EraseStatistics(PlayerKey player);

    // Social play: rivals, names, friends, e-mail logins and the help desk.
    /// Generated players, who never log in, in the order they were made.
    std::vector<PlayerKey> Rivals();
    /// A rival as its growth needs it: when it was made and what it holds of one statistic.
    struct RivalStanding {
        PlayerKey player = 0;
        engine::DateTime created;
        std::optional<std::int64_t> value;
    };
    /// Every rival, in the order of their keys, with what it holds of the statistic of that name,
    /// which is not a race's board; read in two queries.
    std::vector<RivalStanding> RivalStandings(const std::string& name);
    PlayerKey AddRival(engine::DateTime created, const std::string& displayName);
    void DeleteRival(PlayerKey player);
    bool IsRival(PlayerKey player);
    /// Ignores case.
    std::optional<PlayerKey> PlayerNamed(const std::string& displayName);
    std::vector<FriendRow> Friends(PlayerKey player);
    /// False when the two are friends already.
    bool AddFriend(PlayerKey player, PlayerKey other);
    void SetFriendTags(PlayerKey player, PlayerKey other, const std::string& tags);
    std::optional<LoginRow> LoginOf(PlayerKey player);
    /// Ignore case.
    std::optional<LoginRow> LoginByEmail(const std::string& email);
    std::optional<LoginRow> LoginByUsername(const std::string& username);
    void PutLogin(const LoginRow& login);
    void AddRecovery(PlayerKey player, const std::string& hash, engine::DateTime expires);
    /// Removes the code, which works once.
    std::optional<PlayerKey> TakeRecovery(const std::string& hash, engine::DateTime now);
    /// Devices that belong to another player move to this one.
    void MoveDevice(PlayerKey player, const std::string& hash);
    void AddSupportMessage(PlayerKey player, const SupportRow& message);
    std::vector<SupportRow> SupportMessages(PlayerKey player);
    int UnreadSupportMessages(PlayerKey player);
    std::vector<PlayerKey> PlayersInSupport();
    void MarkSupportRead(PlayerKey player);

    // The journal.
    /// Forgets all but the `keep` newest entries of the kind.
    void AddToJournal(JournalKind kind, const JournalRow& entry, int keep);
    std::vector<JournalRow> Journal(JournalKind kind);

    /// Keeps the board of that statistic in memory from now on, where boards are ranked in
    /// memory, so that rows written next are ranked as they are written, not read back after.
    void KeepRanks(const std::string& name);

private:
    RankIndex& Ranks(const std::string& name);
    /// The board in memory that a write must keep in step, if there is one.
    RankIndex* KeptRanks(std::string_view name);
    /// `RankedAbove` or `RankedBelow` of a board that only the memory ranks.
    std::vector<RankedRow> RankedInMemory(const std::string& name, const RankedRow& row, int count,
                                          bool above);
    Rows DocumentRows(PlayerKey player, Scope scope, const std::vector<std::string>& keys);
    /// The boards in memory follow only committed values; one that may not is read again.
    void ForgetRanks();
    /// Those read or changed since the transaction began, whose rows it may have changed.
    void ForgetTouchedRanks();
    void ForgetChangedRivals();
    void TouchRanks(std::string_view name);
    /// The rows of a race's board that the table lacks, or none.
    const std::map<PlayerKey, std::int64_t>* UnwrittenOf(std::string_view name) const;
    /// Sets or, with no value, drops a row that the table lacks, noting what it held before.
    void SetUnwritten(std::map<PlayerKey, std::int64_t>& board, PlayerKey player,
                      std::optional<std::int64_t> value);
    /// Puts back what the changes since the `mark`-th held, the newest first.
    void UndoUnwritten(std::size_t mark);
    std::size_t UnwrittenRows() const;
    /// Writes every row that the table lacks, in a transaction of its own.
    void WriteUnwritten();
    /// The statements of `SetStatistics`, for a run of rows of one statistic.
    void WriteStatisticRows(std::span<const StatisticWrite> writes);

    std::unique_ptr<SqlConnection> database;
    /// Only on the embedded database, whose writes are all this storage's own.
    std::map<std::string, std::unique_ptr<RankIndex>, std::less<>> ranks;
    /// Only on the embedded database: the names of the races' boards that may hold rows, read in
    /// one pass over the table, as the races' rows are not in the boards' index, and of every
    /// race's board put in memory since. A race not among them has no rows, so its board is known
    /// without a read. A name kept for a board that holds none costs a read, never a wrong answer.
    std::optional<std::set<std::string, std::less<>>> storedRaceBoards;
    /// The boards in memory that the running transaction read or changed: when it is undone,
    /// only they may hold what was not committed.
    std::vector<std::string> touchedRanks;
    /// Only on the embedded database: the rivals' keys, read once, forgotten when a rival comes
    /// or goes and when a transaction or an attempt that made or removed one is undone.
    std::optional<std::vector<PlayerKey>> rivalKeys;
    bool rivalsChanged = false;
    /// Only on the embedded database: the rivals' points on races' boards that those boards hold
    /// in memory and the table does not, by board and player. The table's rows of a board are
    /// read with these laid over them. A board's entry is never removed, only emptied, so that
    /// `unwrittenChanges` may point at it.
    std::map<std::string, std::map<PlayerKey, std::int64_t>, std::less<>> unwritten;
    /// What the running transaction changed in `unwritten`, each change with what the row held
    /// before, so that an undone transaction or attempt puts it back.
    struct UnwrittenChange {
        std::map<PlayerKey, std::int64_t>* board;
        PlayerKey player;
        std::optional<std::int64_t> before;
    };
    std::vector<UnwrittenChange> unwrittenChanges;
};

} // namespace server
