#include "server/storage/Database.h"

#include "server/OpenError.h"
#include "server/storage/FolderLock.h"
#include "server/storage/Schema.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {

namespace {

using Reason = OpenError::Reason;

constexpr int applicationId = 0x56524D47; // "VRMG"
constexpr int currentVersion = static_cast<int>(schemaMigrations.size());

OpenError Damaged(const std::string& file, const std::string& finding) {
    return {Reason::Damaged,
            fmt::format("The saved game {} is damaged ({}). It was left as it is.", file, finding)};
}

void SetCheckpointOnClose(SQLite::Database& connection, bool enabled) {
    sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1,
                      nullptr);
}

} // namespace

Database::Database(const std::filesystem::path& folder, bool durable) {
    if (!folder.empty()) {
        lock = std::make_unique<FolderLock>(folder);
    }
    const std::string file =
        folder.empty() ? ":memory:" : std::filesystem::absolute(folder / fileName).string();
    try {
        Open(file, durable);
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB) {
            throw Damaged(file, error.what());
        }
        throw OpenError(Reason::Inaccessible,
                        fmt::format("The saved game {} cannot be opened: {}.", file, error.what()));
    }
}

Database::~Database() = default;

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(connection->getHandle()) == 0;
}

void Database::Open(const std::string& file, bool durable) {
    constexpr int busyTimeoutMilliseconds = 2000;
    connection = std::make_unique<SQLite::Database>(
        file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMilliseconds);

    // Closing folds the log into the file, which must not happen to one that is turned down.
    SetCheckpointOnClose(*connection, false);
    const int version = CheckedSchemaVersion();
    if (sqlite3_db_readonly(connection->getHandle(), "main") == 1) {
        throw OpenError(Reason::Inaccessible,
                        fmt::format("The saved game {} cannot be written to.", file));
    }
    SetCheckpointOnClose(*connection, true);

    connection->exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    connection->exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    Migrate(version);
}

int Database::CheckedSchemaVersion() {
    const std::string& file = connection->getFilename();
    const int version = connection->execAndGet("PRAGMA user_version").getInt();
    if (version == 0 &&
        connection->execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0) {
        return 0;
    }
    if (version < 1 || connection->execAndGet("PRAGMA application_id").getInt() != applicationId) {
        throw Damaged(file, "it is another program's database");
    }
    if (version > currentVersion) {
        throw OpenError(
            Reason::NewerVersion,
            fmt::format(
                "The saved game {} is from a newer version of Verdona Magnor. It was left as it "
                "is; please update the game.",
                file));
    }
    if (const std::string finding = connection->execAndGet("PRAGMA quick_check(1)").getString();
        finding != "ok") {
        throw Damaged(file, finding);
    }
    return version;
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

SQLite::Statement& Database::Prepared(const char* sql) {
    return statements.try_emplace(sql, *connection, sql).first->second;
}

} // namespace server
