/*
 * Wraps one prepared SQLite statement for repeated runs. A run goes in a fixed order: Bind sets
 * the parameters, Next steps to each row, the column readers look at that row, and Reset ends the
 * run. SQLite refuses to bind to a statement that has been stepped and not reset.
 */
#include "server/storage/SqliteStatement.h"

#include <sqlite3.h>

namespace server {

namespace {

template <typename... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };

} // namespace

SqliteStatement::SqliteStatement(SQLite::Database& connection, const char* sql)
    : connection(connection) {
    const int result = sqlite3_prepare_v3(connection.getHandle(), sql, -1,
                                          SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (result != SQLITE_OK) {
        // Nothing leaks here although the destructor will not run, as SQLite leaves the statement
        // null when preparing fails.
        throw SQLite::Exception(connection.getHandle(), result);
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement);
}

void SqliteStatement::Bind(std::span<const SqlValue> values) {
    int index = 0;
    for (const SqlValue& value : values) {
        // SQLite counts parameters from 1, but columns from 0.
        ++index;
        const int result = std::visit(
            Overloaded{
                [&](std::int64_t number) { return sqlite3_bind_int64(statement, index, number); },
                [&](double number) { return sqlite3_bind_double(statement, index, number); },
                [&](std::string_view text) {
                    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may end
                    // before the first step.
                    return sqlite3_bind_text64(statement, index, text.data(), text.size(),
                                               SQLITE_TRANSIENT, SQLITE_UTF8);
                }},
            value);
        if (result != SQLITE_OK) {
            throw SQLite::Exception(connection.getHandle(), result);
        }
    }
}

bool SqliteStatement::Next() {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    throw SQLite::Exception(connection.getHandle(), result);
}

std::int64_t SqliteStatement::Int64(int column) const {
    return sqlite3_column_int64(statement, column);
}

double SqliteStatement::Double(int column) const {
    return sqlite3_column_double(statement, column);
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The text is null for an SQL NULL, which becomes an empty string; the byte count keeps any
    // zero bytes inside.
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

void SqliteStatement::Reset() {
    // The result is ignored because it repeats the error of the last step, which Next has thrown.
    sqlite3_reset(statement);
}

} // namespace server
