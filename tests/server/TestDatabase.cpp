/*
 * Creates a PostgreSQL database in the constructor and drops it in the destructor, on the server
 * whose URL an environment variable gives. In a build without PostgreSQL, or with no server named,
 * the object stays empty and the static check returns the reason as text.
 */
#include "server/TestDatabase.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#ifdef VERDONA_POSTGRESQL
#include <pqxx/pqxx>
#endif

namespace server {

#ifdef VERDONA_POSTGRESQL
namespace {

const char* ServerUrl() {
    const char* url = std::getenv("VERDONA_TEST_POSTGRESQL");
    return url && *url ? url : nullptr;
}

} // namespace
#endif

const char* TestDatabase::Missing() {
#ifdef VERDONA_POSTGRESQL
    return ServerUrl() ? nullptr : "VERDONA_TEST_POSTGRESQL names no PostgreSQL server";
#else
    return "this build has no PostgreSQL layer";
#endif
}

TestDatabase::TestDatabase(bool wanted) {
#ifdef VERDONA_POSTGRESQL
    if (!wanted || Missing()) {
        return;
    }
    // With the process id, this counter keeps names apart both between test processes and between
    // objects of one process.
    static std::atomic<int> made;
    name = fmt::format("verdona_test_{}_{}", ::getpid(), made++);
    const std::string server = ServerUrl();
    pqxx::connection connection(server);
    // PostgreSQL refuses to create or drop a database inside a transaction block, hence the
    // nontransaction. The drop clears a leftover of an earlier process that had the same id.
    pqxx::nontransaction(connection).exec("DROP DATABASE IF EXISTS " + name);
    pqxx::nontransaction(connection).exec("CREATE DATABASE " + name);
    url = server.substr(0, server.rfind('/') + 1) + name;
#else
    (void)wanted;
#endif
}

TestDatabase::~TestDatabase() {
#ifdef VERDONA_POSTGRESQL
    if (!name.empty()) {
        // An exception must not leave the destructor, so a failed drop is printed instead.
        try {
            pqxx::connection connection(ServerUrl());
            pqxx::nontransaction(connection)
                .exec(fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", name));
        } catch (const std::exception& error) {
            fmt::print(stderr, "The test database {} was not dropped: {}\n", name, error.what());
        }
    }
#endif
}

} // namespace server
