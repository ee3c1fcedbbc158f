#include "platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace platform {
namespace {

/// A new folder of its own, or an empty path.
std::filesystem::path NewFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "device-XXXXXX").string();
    return ::mkdtemp(folder.data()) ? std::filesystem::path(folder) : std::filesystem::path();
}

ino_t FileOf(const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

// A preference set to the value it holds leaves the file as it is, as every write replaces it; a
// changed value, and any value after a write that failed, is written, and a new run reads it.
TEST(Device, WritesAPreferenceOnlyWhenItChanges) {
    const std::filesystem::path data = NewFolder();
    ASSERT_FALSE(data.empty());
    const std::filesystem::path file = data / "device.json";
    Device device(data);
    device.SetPreference("music", "on");
    const ino_t written = FileOf(file);
    device.SetPreference("music", "on");
    EXPECT_EQ(FileOf(file), written);
    device.SetPreference("music", "off");
    EXPECT_NE(FileOf(file), written);
    EXPECT_EQ(Device(data).Preference("music"), "off");

    // The draft that a write goes through cannot be made where a folder stands in its place.
    std::filesystem::create_directory(data / "device.json.new");
    EXPECT_ANY_THROW(device.SetPreference("music", "on"));
    std::filesystem::remove(data / "device.json.new");
    device.SetPreference("music", "on");
    EXPECT_EQ(Device(data).Preference("music"), "on");
    std::filesystem::remove_all(data);
}

// While writes are held the file stays as it was and the device answers from memory; let go, the
// file holds all that was set meanwhile, and a write after it, or one held after a write that
// failed, is not lost.
TEST(Device, WritesWhatWasSetWhileHeldOnceLetGo) {
    const std::filesystem::path data = NewFolder();
    ASSERT_FALSE(data.empty());
    {
        Device device(data);
        device.SetPreference("music", "on");
        const std::filesystem::path file = data / "device.json";
        const ino_t written = FileOf(file);
        device.HoldWrites(true);
        device.SetPreference("music", "off");
        device.SetPreference("notices", "[]");
        EXPECT_EQ(device.Preference("music"), "off");
        EXPECT_EQ(FileOf(file), written);
        EXPECT_EQ(Device(data).Preference("music"), "on");
        device.HoldWrites(false);
        device.SetPreference("language", "German");
        EXPECT_EQ(Device(data).Preference("music"), "off");
        EXPECT_EQ(Device(data).Preference("notices"), "[]");
        EXPECT_EQ(Device(data).Preference("language"), "German");

        // Held and let go with nothing set, nothing is written.
        const ino_t before = FileOf(file);
        device.HoldWrites(true);
        device.SetPreference("music", "off");
        device.HoldWrites(false);
        device.SetPreference("music", "off");
        EXPECT_EQ(FileOf(file), before);

        // A held write that fails is made again with the next preference set, even to its value.
        std::filesystem::create_directory(data / "device.json.new");
        device.HoldWrites(true);
        device.SetPreference("music", "on");
        device.HoldWrites(false);
        EXPECT_ANY_THROW(device.SetPreference("music", "on"));
        EXPECT_EQ(Device(data).Preference("music"), "off");
        std::filesystem::remove(data / "device.json.new");
        device.SetPreference("music", "on");
        EXPECT_EQ(Device(data).Preference("music"), "on");

        // One let go as the device goes is written before it has gone.
        device.HoldWrites(true);
        device.SetPreference("music", "off");
        device.HoldWrites(false);
    }
    EXPECT_EQ(Device(data).Preference("music"), "off");
    std::filesystem::remove_all(data);
}

} // namespace
} // namespace platform
