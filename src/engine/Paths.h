#pragma once

#include <filesystem>

namespace engine {

/// `share/verdona` beside the program's `bin` folder, in a build tree as in an installation.
std::filesystem::path ShareDirectory();
inline std::filesystem::path ContentDirectory() {
    return ShareDirectory() / "content";
}

} // namespace engine
