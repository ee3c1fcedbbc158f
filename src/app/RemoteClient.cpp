#include "platform/backend/HttpClient.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace platform {
namespace {

using Open = HttpClient* (*)(const std::string&);

/// The library beside the installed program, loaded once and kept.
struct RemoteLibrary {
    RemoteLibrary() {
        const std::filesystem::path file =
            std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
            "lib/verdona/libverdona-remote.so";
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        open = library ? reinterpret_cast<Open>(dlsym(library, "VerdonaOpenHttpClient")) : nullptr;
        if (!open) {
            const char* why = dlerror();
            error = "This game cannot talk to servers: " + std::string(why ? why : file.string());
        }
    }

    Open open = nullptr;
    std::string error;
};

} // namespace

/// The game loads its client of remote servers only when it plays on one.
std::unique_ptr<HttpClient> OpenHttpClient(const std::string& origin) {
    static const RemoteLibrary remote;
    if (!remote.open) {
        throw std::runtime_error(remote.error);
    }
    return std::unique_ptr<HttpClient>(remote.open(origin));
}

} // namespace platform
