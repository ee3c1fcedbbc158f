/*
 * Keeps one function pointer, which a database layer sets at the program's start and through which
 * shared connections are then opened; while it is null, opening throws.
 */
#include "server/storage/SharedDatabase.h"

#include "server/OpenError.h"

namespace server {
namespace {

SharedDatabaseOpener& Opener() {
    static SharedDatabaseOpener opener = nullptr;
    return opener;
}

} // namespace

bool ProvideSharedDatabase(SharedDatabaseOpener opener) {
    Opener() = opener;
    // The constant result lets the call initialise a static variable.
    return true;
}

bool SharedDatabaseBuilt() {
    return Opener() != nullptr;
}

std::unique_ptr<SqlConnection> OpenSharedDatabase(const std::string& url) {
    if (!Opener()) {
        throw OpenError(OpenError::Reason::Inaccessible,
                        "This server was built without PostgreSQL (libpqxx); build it where "
                        "libpqxx is installed.");
    }
    return Opener()(url);
}

} // namespace server
