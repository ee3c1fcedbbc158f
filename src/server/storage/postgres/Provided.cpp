#include "server/storage/SharedDatabase.h"
#include "server/storage/postgres/PostgresDatabase.h"

namespace server {
namespace {

/// A program that links this layer can use a PostgreSQL database that several servers share.
[[maybe_unused]] const bool provided =
    ProvideSharedDatabase([](const std::string& url) -> std::unique_ptr<SqlConnection> {
        return std::make_unique<PostgresDatabase>(url);
    });

} // namespace
} // namespace server
