#include "server/storage/WriteAheadLog.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace server {
namespace {

constexpr std::size_t headerBytes = 32;
constexpr std::size_t frameHeaderBytes = 24;
constexpr std::uint32_t magicLittleEndian = 0x377f0682;
constexpr std::uint32_t magicBigEndian = 0x377f0683;
constexpr std::uint32_t formatVersion = 3007000;

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

/// SQLite's running checksum over 8-byte steps, read in the byte order that the magic names.
class Checksum {
public:
    explicit Checksum(bool bigEndian) : bigEndian(bigEndian) {}

    void Add(const unsigned char* bytes, std::size_t count) {
        for (std::size_t at = 0; at + 8 <= count; at += 8) {
            first += Word(bytes + at) + second;
            second += Word(bytes + at + 4) + first;
        }
    }
    bool Matches(const unsigned char* stored) const {
        return BigEndian(stored) == first && BigEndian(stored + 4) == second;
    }

private:
    std::uint32_t Word(const unsigned char* bytes) const {
        return bigEndian ? BigEndian(bytes)
                         : std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 |
                               std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[0]};
    }

    bool bigEndian;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

bool IsPageSize(std::uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

} // namespace

std::optional<std::string> FindLostCommits(const std::filesystem::path& log) {
    std::ifstream in(log, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() <= headerBytes) {
        return std::nullopt;
    }
    const unsigned char* header = bytes.data();
    const std::uint32_t magic = BigEndian(header);
    const std::uint32_t pageSize = BigEndian(header + 8);
    Checksum checksum(magic == magicBigEndian);
    checksum.Add(header, headerBytes - 8);
    if ((magic != magicLittleEndian && magic != magicBigEndian) ||
        BigEndian(header + 4) != formatVersion || !IsPageSize(pageSize) ||
        !checksum.Matches(header + 24)) {
        return bytes.size() >= headerBytes + frameHeaderBytes
                   ? std::optional<std::string>("its log's header is damaged")
                   : std::nullopt;
    }

    const std::size_t frameBytes = frameHeaderBytes + pageSize;
    const std::size_t frames = (bytes.size() - headerBytes) / frameBytes;
    const auto frameAt = [&](std::size_t index) {
        return bytes.data() + headerBytes + index * frameBytes;
    };
    // A frame carries the header's salts only if it was written since the log last began.
    const auto isCurrent = [&](const unsigned char* frame) {
        return BigEndian(frame + 8) == BigEndian(header + 16) &&
               BigEndian(frame + 12) == BigEndian(header + 20);
    };
    for (std::size_t index = 0; index < frames; ++index) {
        const unsigned char* frame = frameAt(index);
        if (!isCurrent(frame)) {
            return std::nullopt;
        }
        checksum.Add(frame, 8);
        checksum.Add(frame + frameHeaderBytes, pageSize);
        if (checksum.Matches(frame + 16)) {
            continue;
        }
        // Recovery stops here. What follows is lost, which matters if any of it was committed;
        // an unfinished transaction at the end of the log is dropped as it should be.
        for (std::size_t later = index; later < frames; ++later) {
            if (isCurrent(frameAt(later)) && BigEndian(frameAt(later) + 4) != 0) {
                return fmt::format("its log is damaged at frame {} of {}", index + 1, frames);
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace server
