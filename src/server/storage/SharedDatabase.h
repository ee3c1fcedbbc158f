#pragma once

#include "server/storage/SqlConnection.h"

#include <memory>
#include <string>

namespace server {

/// Whether this build can use a database that several servers share.
bool SharedDatabaseBuilt();

/// A connection to the PostgreSQL database at `url`. Throws `OpenError` when it cannot be used, or
/// when this build has no PostgreSQL layer.
std::unique_ptr<SqlConnection> OpenSharedDatabase(const std::string& url);

} // namespace server
