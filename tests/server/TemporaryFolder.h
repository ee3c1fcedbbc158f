/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * contents when the object is destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace server {

/// An empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "verdona-XXXXXX";
        // mkdtemp writes over the six X's in this very buffer, so `name` is the real path only
        // after the call.
        if (!mkdtemp(name.data())) {
            throw std::runtime_error("Cannot create " + name);
        }
        path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

} // namespace server
