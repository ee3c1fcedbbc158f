#include "server/storage/SharedDatabase.h"

#include "server/OpenError.h"

#ifdef VERDONA_POSTGRESQL
#include "server/storage/postgres/PostgresDatabase.h"
#endif

namespace server {

bool SharedDatabaseBuilt() {
#ifdef VERDONA_POSTGRESQL
    return true;
#else
    return false;
#endif
}

std::unique_ptr<SqlConnection> OpenSharedDatabase(const std::string& url) {
#ifdef VERDONA_POSTGRESQL
    return std::make_unique<PostgresDatabase>(url);
#else
    (void)url;
    throw OpenError(OpenError::Reason::Inaccessible,
                    "This server was built without PostgreSQL (libpqxx); build it where libpqxx "
                    "is installed.");
#endif
}

} // namespace server
