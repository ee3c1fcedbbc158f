#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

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

    /// Opens or creates the database in `folder`, or in memory when that is empty. Throws
    /// `OpenError`, leaving the files as they are.
    Database(const std::filesystem::path& folder, bool durable);
    ~Database();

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

private:
    void Open(const std::string& file, bool durable);
    int CheckedSchemaVersion();
    void Migrate(int fromVersion);
    SQLite::Statement& Prepared(const char* sql);

    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<SQLite::Database> connection;
    std::unordered_map<const char*, SQLite::Statement> statements;
};

} // namespace server
