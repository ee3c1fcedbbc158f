/*
 * Builds the complete WAV file in memory, the 44-byte header first and then the samples, and
 * writes it in one go. All numbers go out lowest byte first, whatever the byte order of the
 * machine.
 */
#include "tools/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace synth {
namespace {

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

void WriteWav(const std::filesystem::path& file, const Samples& samples) {
    constexpr int sampleSize = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * sampleSize);

    std::string bytes = "RIFF";
    // The size counts what follows this field: the other 36 header bytes and the data. 32000
    // samples give 64000 and 64036.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // size of the format chunk
    AppendLittleEndian(bytes, 1, 2);  // uncompressed
    AppendLittleEndian(bytes, 1, 2);  // mono
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * sampleSize, 4);
    AppendLittleEndian(bytes, sampleSize, 2);
    AppendLittleEndian(bytes, 8 * sampleSize, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const float sample : samples) {
        // A negative value keeps its two's complement bits in the cast, so its low two bytes are
        // already right.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767);
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(value), sampleSize);
    }

    // The flush makes a failed write show before the stream is tested.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace synth
