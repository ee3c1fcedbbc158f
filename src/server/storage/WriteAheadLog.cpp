#include "server/storage/WriteAheadLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

/// The frames that the log's index, which a kill leaves behind, says were committed: none when it
/// is missing, unsound or of another log than the one with these salts.
std::uint32_t IndexedFrames(const std::filesystem::path& index, const unsigned char* salts) {
    constexpr std::size_t headerCopy = 48;
    constexpr std::uint32_t indexVersion = 3007000;
    std::ifstream in(index, std::ios::binary);
    std::array<unsigned char, 2 * headerCopy> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        !std::equal(header.begin(), header.begin() + headerCopy, header.begin() + headerCopy)) {
        return 0;
    }
    const auto native = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, header.data() + at, sizeof value);
        return value;
    };
    if (native(0) != indexVersion || header[12] == 0 ||
        !std::equal(salts, salts + 8, &header[32])) {
        return 0;
    }
    return native(16);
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
    // A log cut short is sound as far as it goes, but the index remembers how far it went.
    std::string indexFile = log.string();
    indexFile.replace(indexFile.size() - 3, 3, "shm");
    const std::uint32_t indexed = IndexedFrames(indexFile, header + 16);
    const auto cutShort = [&](std::size_t sound) -> std::optional<std::string> {
        if (sound < indexed) {
            return fmt::format("its log ends after {} of {} committed frames", sound, indexed);
        }
        return std::nullopt;
    };
    for (std::size_t index = 0; index < frames; ++index) {
        const unsigned char* frame = frameAt(index);
        if (!isCurrent(frame)) {
            return cutShort(index);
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
        return cutShort(index);
    }
    return cutShort(frames);
}

} // namespace server
