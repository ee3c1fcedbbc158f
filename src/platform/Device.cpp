/*
 * Keeps the preferences in a map and mirrors them to device.json when a data directory is given.
 * The constructor reads that file and makes an identifier if none is found. `SetPreference` writes
 * at once unless writes are held, and `HoldWrites(false)` hands a copy to another thread.
 * `AwaitWrite` collects that thread's result before another write starts, so that two never share
 * the draft file.
 */
#include "platform/Device.h"

#include "engine/Json.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

std::string NewIdentifier() {
    std::random_device entropy;
    // Four 32-bit numbers, each padded with zeros to 8 digits, make 32 hex digits.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

/// Replaces the file in one step, so that a crash leaves the old text or the new.
void WritePrivately(const std::filesystem::path& file, const std::string& text) {
    const std::string draft = file.string() + ".new";
    // Only the owner may read the file, as it holds the secret identifier.
    const int out = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A short write counts as a failure, and the text must reach the disk before the rename puts
    // it in place.
    const bool written =
        out >= 0 && ::write(out, text.data(), text.size()) == std::ssize(text) && ::fsync(out) == 0;
    // Kept now, because `close` may change `errno`.
    const int error = errno;
    if (out >= 0) {
        ::close(out);
    }
    if (!written) {
        throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
    }
    std::filesystem::rename(draft, file);
}

} // namespace

Device::Device(const std::filesystem::path& dataDirectory) {
    if (!dataDirectory.empty()) {
        std::filesystem::create_directories(dataDirectory);
        file = dataDirectory / "device.json";
        if (std::filesystem::exists(file)) {
            try {
                engine::FromJson(engine::ReadJsonFile(file), preferences);
            } catch (const std::exception& error) {
                // Writing a new one would cost the account that the identifier in it belongs to.
                throw std::runtime_error(fmt::format(
                    "The file {} is damaged ({}). It was left as it is: mend it, or move it away "
                    "to go on with the account that the saved game holds.",
                    file.string(), error.what()));
            }
        }
    }
    if (!preferences.contains("deviceId")) {
        isNew = true;
        SetPreference("deviceId", NewIdentifier());
    }
}

Device::~Device() {
    AwaitWrite();
}

std::optional<std::string> Device::Preference(const std::string& key) const {
    const auto found = preferences.find(key);
    return found == preferences.end() ? std::nullopt : std::optional(found->second);
}

void Device::SetPreference(const std::string& key, const std::string& value) {
    // Must come before the comparison, since a failed write in the background shows only here, in
    // `unwritten`.
    AwaitWrite();
    // Each write waits for the disk, and a start sets some preferences to what they were.
    if (const auto found = preferences.find(key);
        found != preferences.end() && found->second == value && !unwritten) {
        return;
    }
    preferences[key] = value;
    if (!file.empty()) {
        // Set before the write: if that throws, the flag stays, and setting the same value again
        // still writes.
        unwritten = true;
        if (holding) {
            return;
        }
        WritePrivately(file, engine::ToJsonText(preferences));
        unwritten = false;
    }
}

void Device::HoldWrites(bool hold) {
    // Goes on only when a hold ends with something left to write; a release without a hold does
    // nothing.
    if (!std::exchange(holding, hold) || hold || !unwritten) {
        return;
    }
    AwaitWrite();
    writing = std::async(std::launch::async, [file = file, text = engine::ToJsonText(preferences)] {
        try {
            WritePrivately(file, text);
            return true;
        } catch (const std::exception&) {
            // Written again with the next preference set.
            return false;
        }
    });
}

void Device::AwaitWrite() {
    if (writing.valid()) {
        unwritten = !writing.get();
    }
}

std::filesystem::path DefaultDataDirectory() {
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / "verdona";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/verdona";
}

} // namespace platform
