#pragma once

#include "server/storage/SqlConnection.h"
#include "server/storage/SqliteStatement.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <unordered_map>
#include <utility>

namespace server {

class FolderLock;

/// The connection to the service's SQLite database: opening it safely, its schema, and statements
/// that are prepared once.
class Database final : public SqlConnection {
public:
    static constexpr const char* fileName = "verdona.db";

    /// How often the log is folded into the database file, and how often a backup is made.
    static constexpr auto checkpointInterval = std::chrono::seconds(2);
    static constexpr auto backupInterval = std::chrono::minutes(30);

    /// Opens or creates the database in `folder`, or in memory when that is empty, and backs it
    /// up as it was opened, on a thread of its own while it is used. Throws `OpenError`, leaving
    /// the files as they are: also for a database that is missing or empty although `gameExpected`
    /// or a backup says that a game was kept there, and for one whose log is damaged. The error
    /// then names the newest sound backup.
    Database(const std::filesystem::path& folder, bool durable, bool gameExpected = false);
    /// Folds the log into the database file.
    ~Database() override;

    /// Whether the file is one of these databases that opens and passes a check.
    static bool IsSound(const std::filesystem::path& file);

    Dialect Kind() const override { return Dialect::Sqlite; }
    void Begin() override;
    void Commit() override;
    void Rollback() override;
    bool InTransaction() const override;
    /// After each commit: checkpoints and backs up when it is time to.
    void Committed() override;

private:
    RowSource& Run(const char* sql, std::span<const SqlValue> values) override;
    int Changes() const override { return connection->getChanges(); }
    void Open(const std::string& file, bool durable);
    void Migrate(int fromVersion);
    void Checkpoint();
    void BackUp();
    /// Copies the database as it was opened into a backup on a thread of its own, so that the
    /// opening does not wait for the copy and the syncs of its file.
    void BeginOpeningBackup(const std::string& file);
    void AwaitOpeningBackup();

    std::filesystem::path folder;
    std::unique_ptr<FolderLock> lock;
    std::chrono::steady_clock::time_point lastCheckpoint;
    std::chrono::steady_clock::time_point lastBackup;
    std::unique_ptr<SQLite::Database> connection;
    std::unordered_map<const char*, SqliteStatement> statements;
    /// The backup made at opening, while it is being written.
    std::future<void> openingBackup;
};

} // namespace server
