#pragma once

#include <optional>
#include <string>

namespace platform {

class Audio;
class BackendClient;
class Device;

/// What the host hands to one run of the game; reachable from everywhere while it exists.
class Services {
public:
    Services(BackendClient& backend, Audio& audio, Device& device);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services* Current();

    BackendClient& backend;
    Audio& audio;
    Device& device;
    /// The current language's place in `languages`, once it has been looked up.
    std::optional<size_t> language;
};

BackendClient& Backend();
Audio& Sound();
Device& ThisDevice();
const std::string& AppVersion();

} // namespace platform
