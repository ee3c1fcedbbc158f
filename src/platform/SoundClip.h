#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

inline constexpr int soundSampleRate = 32000;

/// Mono samples at `soundSampleRate`.
using SoundClip = std::vector<std::int16_t>;

/// Reads a WAV file as verdona-synth writes them; nothing when it is missing, cut short or of
/// another format.
std::optional<SoundClip> LoadSoundClip(const std::filesystem::path& file);

} // namespace platform
