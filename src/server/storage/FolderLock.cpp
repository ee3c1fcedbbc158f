/*
 * Holds a data folder for one process through an exclusive flock on a file in it, from
 * construction until the descriptor closes. The file itself stays behind.
 */
#include "server/storage/FolderLock.h"

#include "server/OpenError.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace server {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    descriptor =
        open((folder / "verdona.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        // A folder that could not be created is the root cause, so its error is preferred to the
        // errno of the open.
        const std::error_code cause =
            error ? error : std::error_code(errno, std::generic_category());
        throw OpenError(OpenError::Reason::Inaccessible,
                        fmt::format("The data folder {} cannot be opened: {}.", folder.string(),
                                    cause.message()));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // A throwing constructor runs no destructor, so the descriptor is closed here.
        close(descriptor);
        throw OpenError(
            OpenError::Reason::InUse,
            fmt::format("Another copy of Verdona Magnor is already using {}.", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

} // namespace server
