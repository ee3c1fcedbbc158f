/*
 * Runs the storage's statements on PostgreSQL through libpqxx. Opening connects and then brings
 * the schema up to date in one transaction, and a failure in either ends as an `OpenError`. After
 * that, a statement is rewritten to PostgreSQL's placeholders and prepared at its first run, then
 * run again by name. Transactions are plain scripts on the one connection that the statements
 * share, so a statement run between `Begin` and `Commit` belongs to that transaction.
 */
#include "server/storage/postgres/PostgresDatabase.h"

#include "server/OpenError.h"
#include "server/storage/Schema.h"
#include "server/storage/Storage.h"

#include <fmt/format.h>

namespace server {

namespace {

using Reason = OpenError::Reason;

// A schema's version is the count of migrations applied to it, so a new one goes at the end of the
// list: moving or removing an earlier one would shift the steps that existing databases still
// need.
constexpr int currentVersion = static_cast<int>(postgresMigrations.size());
/// Held while one server creates or updates the schema, so that servers that start together take
/// turns. "VRMG", as the embedded database's application id.
constexpr std::int64_t migrationLock = 0x56524D47;

/// Turns `?` and `?N` into PostgreSQL's `$N`. The statements hold no `?` in a quoted text.
std::string Numbered(const char* sql) {
    // `a = ? AND b = ?` becomes `a = $1 AND b = $2`. For `?2` only the mark is replaced, and the
    // next pass copies the digit. Numbered marks don't advance `next`, so one statement keeps to
    // one style.
    std::string text;
    int next = 0;
    for (const char* at = sql; *at != '\0'; ++at) {
        if (*at != '?') {
            text += *at;
        } else if (at[1] >= '0' && at[1] <= '9') {
            text += '$';
        } else {
            text += fmt::format("${}", ++next);
        }
    }
    return text;
}

/// The first line of the database's message: the lines after it may quote the values of a row.
std::string FirstLine(const std::exception& error) {
    const std::string message = error.what();
    // Without a line break, `find` gives `npos` and the whole message is kept.
    return message.substr(0, message.find('\n'));
}

// Gives conflicts with concurrent transactions a type of their own, so that callers can tell them
// from other failures.
[[noreturn]] void Rethrow(const pqxx::sql_error& error) {
    const std::string& state = error.sqlstate();
    // Serialization failure, deadlock, and a unique key that a concurrent transaction took.
    if (state == "40001" || state == "40P01" || state == "23505") {
        throw StorageConflict(FirstLine(error));
    }
    throw StorageError(FirstLine(error));
}

pqxx::connection Connect(const std::string& url) {
    try {
        return pqxx::connection(url);
    } catch (const std::exception& error) {
        throw OpenError(Reason::Inaccessible,
                        fmt::format("The database cannot be reached: {}", FirstLine(error)));
    }
}

} // namespace

// Replaces the rows of the statement's previous run and puts the position before the first row.
void PostgresStatement::Take(pqxx::result rows) {
    result = std::move(rows);
    row = -1;
}

PostgresDatabase::PostgresDatabase(const std::string& url) : connection(Connect(url)) {
    try {
        Migrate();
    } catch (const OpenError&) {
        throw;
    } catch (const std::exception& error) {
        throw OpenError(Reason::Inaccessible,
                        fmt::format("The database cannot be used: {}", FirstLine(error)));
    }
}

void PostgresDatabase::Begin() {
    Script("BEGIN");
    // Set only once BEGIN has succeeded, as `Script` throws otherwise.
    inTransaction = true;
}

void PostgresDatabase::Commit() {
    // Whether it succeeds or fails, the transaction is over.
    inTransaction = false;
    Script("COMMIT");
}

void PostgresDatabase::Rollback() {
    inTransaction = false;
    Script("ROLLBACK");
}

RowSource& PostgresDatabase::Run(const char* sql, std::span<const SqlValue> values) {
    // The count before insertion makes the name: s0, s1 and so on.
    auto [found, added] = statements.try_emplace(sql, fmt::format("s{}", statements.size()));
    PostgresStatement& statement = found->second;
    if (added) {
        connection.prepare(statement.Name(), Numbered(sql));
    }
    texts.clear();
    for (const SqlValue& value : values) {
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            texts.push_back(EscapeText(*text));
        } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
            texts.push_back(std::to_string(*number));
        } else {
            texts.push_back(fmt::format("{}", std::get<double>(value)));
        }
    }
    try {
        // A `nontransaction` sends no BEGIN or COMMIT of its own, which leaves the transaction
        // opened by `Begin` in charge.
        pqxx::nontransaction work(connection);
        pqxx::result rows =
            work.exec_prepared(statement.Name(), pqxx::prepare::make_dynamic_params(texts));
        changes = static_cast<int>(rows.affected_rows());
        statement.Take(std::move(rows));
    } catch (const pqxx::sql_error& error) {
        // `sql_error` derives from `failure`, so it must be caught first for its state to be seen.
        Rethrow(error);
    } catch (const pqxx::failure& error) {
        throw StorageError(FirstLine(error));
    }
    return statement;
}

void PostgresDatabase::Script(const std::string& sql) {
    try {
        pqxx::nontransaction work(connection);
        work.exec(sql);
    } catch (const pqxx::sql_error& error) {
        Rethrow(error);
    } catch (const pqxx::failure& error) {
        throw StorageError(FirstLine(error));
    }
}

void PostgresDatabase::Migrate() {
    pqxx::work work(connection);
    // The lock lasts until this transaction ends, so a server that waited here reads the version
    // that the other has committed.
    work.exec(fmt::format("SELECT pg_advisory_xact_lock({})", migrationLock));
    int version = 0;
    if (work.exec("SELECT to_regclass('verdona_schema')")[0][0].is_null()) {
        if (work.exec("SELECT count(*) FROM pg_tables WHERE schemaname = current_schema()")[0][0]
                .as<int>() > 0) {
            throw OpenError(Reason::Inaccessible,
                            "The database holds another program's tables. It was left as it is.");
        }
        work.exec("CREATE TABLE verdona_schema (version INTEGER NOT NULL)");
        work.exec("INSERT INTO verdona_schema VALUES (0)");
    } else {
        version = work.exec("SELECT version FROM verdona_schema")[0][0].as<int>();
    }
    if (version > currentVersion) {
        throw OpenError(Reason::NewerVersion,
                        "The database is of a newer version of Verdona Magnor. It was left as it "
                        "is; please update the server.");
    }
    // At version 2 of 5, steps 2, 3 and 4 run; at 5, none. An exception before the commit rolls
    // back every step.
    for (auto step = static_cast<std::size_t>(version); step < postgresMigrations.size(); ++step) {
        work.exec(postgresMigrations[step]);
    }
    work.exec(fmt::format("UPDATE verdona_schema SET version = {}", currentVersion));
    work.commit();
}

} // namespace server
