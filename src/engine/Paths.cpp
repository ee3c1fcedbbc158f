/*
 * Derives the share directory from the running executable's resolved path, once per process.
 */
#include "engine/Paths.h"

namespace engine {

std::filesystem::path ShareDirectory() {
    static const auto directory =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/verdona";
    return directory;
}

} // namespace engine
