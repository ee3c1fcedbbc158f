#pragma once

#include "server/storage/SqlConnection.h"

#include <memory>
#include <string>

namespace server {

/// Connects to a database that several servers share, at an address such as `postgresql://...`.
using SharedDatabaseOpener = std::unique_ptr<SqlConnection> (*)(const std::string& url);

/// Called once, when the program starts, by the layer for such databases in the programs that link
/// it. The game does not: it keeps its save in a database of its own, and so does not load the
/// client libraries of PostgreSQL at its start.
bool ProvideSharedDatabase(SharedDatabaseOpener opener);

/// Whether this program can use a database that several servers share.
bool SharedDatabaseBuilt();

/// A connection to the PostgreSQL database at `url`. Throws `OpenError` when it cannot be used, or
/// when this program has no PostgreSQL layer.
std::unique_ptr<SqlConnection> OpenSharedDatabase(const std::string& url);

} // namespace server
