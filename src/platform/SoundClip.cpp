/*
 * Loads a 16-bit mono PCM WAV file by reading its header straight into a struct, checking the
 * fields, then reading the samples directly into the clip. A header that does not pass yields
 * nothing.
 */
#include "platform/SoundClip.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <string_view>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie");

// The members fall on their natural alignment, so the struct has no padding and matches the 44
// bytes on disk. Reordering or resizing one would shift all that follow.
struct WavHeader {
    char riffTag[4];
    std::uint32_t riffSize;
    char formatTag[8];
    std::uint32_t formatSize;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
    char dataTag[4];
    std::uint32_t dataSize;
};

bool IsOurFormat(const WavHeader& header) {
    return std::string_view(header.formatTag, 8) == "WAVEfmt " &&
           std::string_view(header.dataTag, 4) == "data" && header.encoding == 1 &&
           header.channels == 1 && header.sampleRate == soundSampleRate &&
           header.bitsPerSample == 16;
}

} // namespace

std::optional<SoundClip> LoadSoundClip(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    WavHeader header{};
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) || !IsOurFormat(header) ||
        sizeof header + header.dataSize > std::filesystem::file_size(file)) {
        return std::nullopt;
    }
    // The size was checked against the file first, so a damaged header cannot ask for huge room.
    // An odd byte is dropped: 5 bytes give 2 samples.
    SoundClip clip(header.dataSize / sizeof(std::int16_t));
    char* const room = reinterpret_cast<char*>(clip.data());
    const std::streamsize size = std::ssize(clip) * std::streamsize(sizeof(std::int16_t));
    stream.read(room, size);
    // A read that stops short of the size found leaves the rest silent.
    std::fill(room + stream.gcount(), room + size, char(0));
    return clip;
}

} // namespace platform
