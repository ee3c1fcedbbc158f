#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <utility>

namespace server {

class FolderLock;

/// One run of a prepared statement, which is ready for the next run when this ends.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : statement(&statement) {}
    Rows(Rows&& other) noexcept : statement(std::exchange(other.statement, nullptr)) {}
    ~Rows() {
        if (statement) {
            statement->tryReset();
        }
    }

    bool Next() { return statement->executeStep(); }
    SQLite::Column operator[](int column) const { return statement->getColumn(column); }

private:
    SQLite::Statement* statement;
};

/// The connection to the service's SQLite database: opening it safely, its schema, and statements
/// that are prepared once.
class Database {
public:
    static constexpr const char* fileName = "verdona.db";

    /// How often the log is folded into the database file, and how often a backup is made.
    static constexpr auto checkpointInterval = std::chrono::seconds(2);
    static constexpr auto backupInterval = std::chrono::minutes(30);

    /// Opens or creates the database in `folder`, or in memory when that is empty, and backs it
    /// up. Throws `OpenError`, leaving the files as they are: also for a database that is missing
    /// or empty although `gameExpected` or a backup says that a game was kept there, and for one
    /// whose log is damaged. The error then names the newest sound backup.
    Database(const std::filesystem::path& folder, bool durable, bool gameExpected = false);
    /// Folds the log into the database file.
    ~Database();

    /// Whether the file is one of these databases that opens and passes a check.
    static bool IsSound(const std::filesystem::path& file);

    /// `sql` must be a literal: statements are looked up by its address.
    template <typename... Values> Rows Query(const char* sql, const Values&... values) {
        SQLite::Statement& statement = Prepared(sql);
        int index = 0;
        (statement.bind(++index, values), ...);
        return Rows(statement);
    }

    /// Runs a statement without results and returns the number of rows it changed.
    template <typename... Values> int Execute(const char* sql, const Values&... values) {
        Query(sql, values...).Next();
        return connection->getChanges();
    }

    std::int64_t LastInsertedId() const { return connection->getLastInsertRowid(); }
    bool InTransaction() const;
    /// After each commit: checkpoints and backs up when it is time to.
    void Committed();

private:
    void Open(const std::string& file, bool durable);
    void Migrate(int fromVersion);
    void Checkpoint();
    void BackUp();
    SQLite::Statement& Prepared(const char* sql);

    std::filesystem::path folder;
    std::unique_ptr<FolderLock> lock;
    std::chrono::steady_clock::time_point lastCheckpoint;
    std::chrono::steady_clock::time_point lastBackup;
    std::unique_ptr<SQLite::Database> connection;
    std::unordered_map<const char*, SQLite::Statement> statements;
};

} // namespace server
