#include "server/storage/Database.h"

#include "server/OpenError.h"
#include "server/storage/Backups.h"
#include "server/storage/FolderLock.h"
#include "server/storage/Schema.h"
#include "server/storage/WriteAheadLog.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace server {

namespace {

namespace fs = std::filesystem;
using Reason = OpenError::Reason;

constexpr int applicationId = 0x56524D47; // "VRMG"
constexpr int currentVersion = static_cast<int>(schemaMigrations.size());

/// Whatever was found, the files stay as they are, and the newest sound backup is offered.
OpenError Damaged(const fs::path& folder, const std::string& file, const std::string& finding) {
    std::string message =
        fmt::format("The saved game {} is damaged ({}). It was left as it is.", file, finding);
    std::optional<fs::path> backup;
    if (!folder.empty()) {
        backup = Backups(folder).NewestSound();
    }
    if (backup) {
        message += fmt::format(" The backup {} can take its place; the damaged files are then "
                               "moved to {}.",
                               backup->filename().string(), (folder / "damaged").string());
    }
    return {Reason::Damaged, message, backup};
}

void SetCheckpointOnClose(SQLite::Database& connection, bool enabled) {
    sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1,
                      nullptr);
}

/// The saves are the player's alone. SQLite gives its log and index the database file's mode.
void MakeFilesPrivate(const std::string& file) {
    const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) {
        ::fchmod(made, S_IRUSR | S_IWUSR);
        ::close(made);
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        ::chmod((file + suffix).c_str(), S_IRUSR | S_IWUSR);
    }
}

bool IsEmpty(const std::string& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error || size == 0;
}

/// Throws what keeps the database from being used: another program's, a newer version's, or one
/// that fails the check. 0 is a new database.
int CheckedSchemaVersion(SQLite::Database& connection, const fs::path& folder) {
    const std::string& file = connection.getFilename();
    const int version = connection.execAndGet("PRAGMA user_version").getInt();
    if (version == 0 && connection.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0) {
        return 0;
    }
    if (version < 1 || connection.execAndGet("PRAGMA application_id").getInt() != applicationId) {
        throw Damaged(folder, file, "it is another program's database");
    }
    if (version > currentVersion) {
        throw OpenError(
            Reason::NewerVersion,
            fmt::format(
                "The saved game {} is from a newer version of Verdona Magnor. It was left as it "
                "is; please update the game.",
                file));
    }
    if (const std::string finding = connection.execAndGet("PRAGMA quick_check(1)").getString();
        finding != "ok") {
        throw Damaged(folder, file, finding);
    }
    return version;
}

} // namespace

Database::Database(const fs::path& folder, bool durable, bool gameExpected) : folder(folder) {
    if (!folder.empty()) {
        lock = std::make_unique<FolderLock>(folder);
    }
    const std::string file = folder.empty() ? ":memory:" : fs::absolute(folder / fileName).string();
    if (!folder.empty()) {
        // Opening would take an empty file for a new database, and drop a damaged log.
        if (IsEmpty(file) && (gameExpected || Backups(folder).Any())) {
            throw Damaged(folder, file, "it is empty, though a game was kept here");
        }
        if (const auto lost = FindLostCommits(file + "-wal")) {
            throw Damaged(folder, file, *lost);
        }
        MakeFilesPrivate(file);
    }
    try {
        Open(file, durable);
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB) {
            throw Damaged(folder, file, error.what());
        }
        throw OpenError(Reason::Inaccessible,
                        fmt::format("The saved game {} cannot be opened: {}.", file, error.what()));
    }
    lastCheckpoint = lastBackup = std::chrono::steady_clock::now();
    BeginOpeningBackup(file);
}

Database::~Database() {
    AwaitOpeningBackup();
    if (connection && !folder.empty()) {
        statements.clear();
        Checkpoint();
    }
}

bool Database::IsSound(const fs::path& file) {
    try {
        SQLite::Database copy(file.string(), SQLite::OPEN_READONLY);
        return CheckedSchemaVersion(copy, {}) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

void Database::Begin() {
    Execute("BEGIN IMMEDIATE");
}

void Database::Commit() {
    Execute("COMMIT");
}

void Database::Rollback() {
    Execute("ROLLBACK");
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(connection->getHandle()) == 0;
}

void Database::Committed() {
    if (folder.empty()) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - lastCheckpoint >= checkpointInterval) {
        lastCheckpoint = now;
        Checkpoint();
    }
    if (now - lastBackup >= backupInterval) {
        lastBackup = now;
        BackUp();
    }
}

void Database::Open(const std::string& file, bool durable) {
    constexpr int busyTimeoutMilliseconds = 2000;
    // The connection is only ever used by one thread at a time (calls run one after another on
    // it), so it takes no lock of its own for each of the database's steps.
    connection = std::make_unique<SQLite::Database>(
        file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX,
        busyTimeoutMilliseconds);

    // Closing folds the log into the file, which must not happen to one that is turned down.
    SetCheckpointOnClose(*connection, false);
    const int version = CheckedSchemaVersion(*connection, folder);
    if (sqlite3_db_readonly(connection->getHandle(), "main") == 1) {
        throw OpenError(Reason::Inaccessible,
                        fmt::format("The saved game {} cannot be written to.", file));
    }
    SetCheckpointOnClose(*connection, true);

    connection->exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // Only checkpoints that truncate the log, so that all of a log is newer than the file.
    connection->exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                     "PRAGMA foreign_keys = ON");
    Migrate(version);
}

void Database::Migrate(int fromVersion) {
    if (fromVersion == currentVersion) {
        return;
    }
    SQLite::Transaction transaction(*connection);
    for (auto step = static_cast<std::size_t>(fromVersion); step < schemaMigrations.size();
         ++step) {
        connection->exec(schemaMigrations[step]);
    }
    connection->exec(fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}",
                                 applicationId, currentVersion));
    transaction.commit();
}

void Database::Checkpoint() {
    // A checkpoint that truncates the log waits for every reader, the backup's among them.
    AwaitOpeningBackup();
    sqlite3_wal_checkpoint_v2(connection->getHandle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                              nullptr);
}

/// A backup of a database without players would hold nothing to go back to.
void Database::BackUp() {
    AwaitOpeningBackup();
    if (folder.empty() || connection->execAndGet("SELECT count(*) FROM players").getInt() == 0) {
        return;
    }
    try {
        Backups(folder).Make(*connection);
    } catch (const std::exception& error) {
        // The game goes on without: a full disk must not stop it.
        fmt::print(stderr, "The backup of {} failed: {}\n", connection->getFilename(),
                   error.what());
    }
}

void Database::BeginOpeningBackup(const std::string& file) {
    if (folder.empty()) {
        return;
    }
    // A connection of its own holds a read transaction from now on, in which the log's later
    // commits do not show, so the copy is of the database as it was opened, however long it takes
    // and whatever the calls write meanwhile. Its copy and the syncs of its file took 5 to 15 ms of
    // every opening, more while other programs write to the disk.
    std::shared_ptr<SQLite::Database> opened;
    try {
        opened =
            std::make_shared<SQLite::Database>(file, SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
        opened->exec("BEGIN");
        if (opened->execAndGet("SELECT count(*) FROM players").getInt() == 0) {
            return;
        }
    } catch (const std::exception&) {
        // Made in place, as every later backup is.
        BackUp();
        return;
    }
    openingBackup = std::async(std::launch::async,
                               [copies = Backups(folder), opened = std::move(opened)]() mutable {
                                   try {
                                       copies.Make(*opened);
                                   } catch (const std::exception& error) {
                                       fmt::print(stderr, "The backup of {} failed: {}\n",
                                                  opened->getFilename(), error.what());
                                   }
                                   // Ends the read transaction, which would hold back the log's
                                   // checkpoints.
                                   opened.reset();
                               });
}

void Database::AwaitOpeningBackup() {
    if (openingBackup.valid()) {
        openingBackup.get();
    }
}

RowSource& Database::Run(const char* sql, std::span<const SqlValue> values) {
    SqliteStatement& statement = statements.try_emplace(sql, *connection, sql).first->second;
    statement.Bind(values);
    return statement;
}

} // namespace server
