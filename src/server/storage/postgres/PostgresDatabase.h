#pragma once

#include "server/storage/SqlConnection.h"

#include <pqxx/pqxx>

#include <string>
#include <unordered_map>

namespace server {

/// PostgreSQL's text cannot hold a zero byte, which a client's text may: it is stored as U+FFFF
/// and '0', and U+FFFF itself as U+FFFF and '1', so that equal texts stay equal.
std::string EscapeText(std::string_view text);
std::string UnescapeText(std::string_view text);

/// A statement of the shared database, prepared on the connection once, and the rows of its run.
class PostgresStatement final : public RowSource {
public:
    explicit PostgresStatement(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void Take(pqxx::result rows);

    bool Next() override { return ++row < static_cast<long>(result.size()); }
    std::int64_t Int64(int column) const override { return Field(column).as<std::int64_t>(); }
    double Double(int column) const override { return Field(column).as<double>(); }
    std::string Text(int column) const override {
        const pqxx::field field = Field(column);
        return UnescapeText({field.c_str(), field.size()});
    }
    bool IsNull(int column) const override { return Field(column).is_null(); }
    void Reset() override { Take({}); }

private:
    pqxx::field Field(int column) const { return result[row][column]; }

    std::string name;
    pqxx::result result;
    long row = -1;
};

/// The connection to a PostgreSQL database that any number of servers share. Each transaction reads
/// what others committed before each of its statements; a call holds its player's row (see
/// `Storage::LockPlayer`), and whatever the database calls a conflict (a serialization failure, a
/// deadlock, a key that another transaction took first) comes out as `StorageConflict`, for the
/// whole transaction to be tried again.
class PostgresDatabase final : public SqlConnection {
public:
    /// Connects to `url` (`postgresql://...`), and creates or updates the schema, one server at a
    /// time. Throws `OpenError` for a database that cannot be reached, is another program's or is
    /// of a newer version. The message never shows the address, which may hold a password.
    explicit PostgresDatabase(const std::string& url);

    Dialect Kind() const override { return Dialect::Postgres; }
    void Begin() override;
    void Commit() override;
    void Rollback() override;
    bool InTransaction() const override { return inTransaction; }

private:
    RowSource& Run(const char* sql, std::span<const SqlValue> values) override;
    int Changes() const override { return changes; }
    /// Runs text of several statements in one round trip.
    void Script(const std::string& sql);
    void Migrate();

    pqxx::connection connection;
    std::unordered_map<const char*, PostgresStatement> statements;
    std::vector<std::string> texts;
    bool inTransaction = false;
    int changes = 0;
};

} // namespace server
