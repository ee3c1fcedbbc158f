/*
 * Keeps a pointer to the live Services object, set by its constructor and cleared by its
 * destructor, through which free functions reach the backend, audio and device.
 */
#include "platform/Services.h"

#include <stdexcept>

namespace platform {
namespace {

Services* current = nullptr;

Services& Required() {
    if (!current) {
        throw std::logic_error("the platform services are used outside a run of the game");
    }
    return *current;
}

} // namespace

Services::Services(BackendClient& backend, Audio& audio, Device& device)
    : backend(backend), audio(audio), device(device) {
    current = this;
}

Services::~Services() {
    current = nullptr;
}

// Null outside a run, for callers that must check first; the accessors below throw
// std::logic_error then.
Services* Services::Current() {
    return current;
}
BackendClient& Backend() {
    return Required().backend;
}
Audio& Sound() {
    return Required().audio;
}
Device& ThisDevice() {
    return Required().device;
}

const std::string& AppVersion() {
    static const std::string version = VERDONA_VERSION;
    return version;
}

} // namespace platform
