#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

inline constexpr int soundSampleRate = 32000;

/// Leaves the samples that a clip is made with or grows by unset, as a clip's samples are read from
/// its file over them at once: clearing the room of a few megabytes of music first was nearly all
/// of the reading's instructions. Samples given a value are set as usual.
template <typename T> struct UnsetSampleAllocator : std::allocator<T> {
    template <typename U> struct rebind { using other = UnsetSampleAllocator<U>; };

    UnsetSampleAllocator() = default;
    template <typename U> UnsetSampleAllocator(const UnsetSampleAllocator<U>& /*other*/) noexcept {}

    template <typename U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// Mono samples at `soundSampleRate`. `SoundClip(count)` leaves its samples unset;
/// `SoundClip(count, 0)` is silence.
using SoundClip = std::vector<std::int16_t, UnsetSampleAllocator<std::int16_t>>;

/// Reads a WAV file as verdona-synth writes them; nothing when it is missing, cut short or of
/// another format.
std::optional<SoundClip> LoadSoundClip(const std::filesystem::path& file);

} // namespace platform
