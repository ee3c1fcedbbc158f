#pragma once

#include "server/storage/SqlConnection.h"

#include <SQLiteCpp/SQLiteCpp.h>

struct sqlite3_stmt;

namespace server {

/// A statement of the embedded database, prepared once and run again and again. Its failures are
/// thrown as `SQLite::Exception`.
class SqliteStatement final : public RowSource {
public:
    SqliteStatement(SQLite::Database& connection, const char* sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    void Bind(std::span<const SqlValue> values);

    bool Next() override;
    std::int64_t Int64(int column) const override;
    double Double(int column) const override;
    std::string Text(int column) const override;
    bool IsNull(int column) const override;
    void Reset() override;

private:
    SQLite::Database& connection;
    sqlite3_stmt* statement = nullptr;
};

} // namespace server
