#pragma once

#include <filesystem>

namespace server {

/// Keeps other programs out of a data folder, creating it if need be. The system frees the lock
/// when its process ends, so a crash leaves nothing to clean up.
class FolderLock {
public:
    /// Throws `OpenError`.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

} // namespace server
