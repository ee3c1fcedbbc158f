/*
 * Checks the mixer by rendering samples and comparing them with the clips read straight from the
 * sound folder, and checks the WAV reader with files written here. Sound advances only as Render
 * is called, so a test steps through time by the count of samples it asks for. Starts, stops and
 * volume changes may fade, so exact comparisons wait until the fade is over.
 */
#include "platform/AudioMixer.h"

#include "engine/Log.h"
#include "engine/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>

namespace platform {
namespace {

/// Longer than any fade.
constexpr size_t settled = 400;

class AudioMixerTest : public testing::Test {
protected:
    SoundClip Clip(const std::string& name) {
        // A clip that cannot be read throws here and fails the test.
        return LoadSoundClip(folder / (name + ".wav")).value();
    }
    SoundClip Render(size_t count) {
        SoundClip samples(count);
        mixer.Render(samples);
        return samples;
    }
    static SoundClip Part(const SoundClip& clip, size_t first, size_t count) {
        return {clip.begin() + first, clip.begin() + first + count};
    }

    // Must stay declared before the mixer, which is built from it.
    std::filesystem::path folder = engine::ShareDirectory() / "sound";
    AudioMixer mixer{folder};
};

TEST_F(AudioMixerTest, AnEffectPlaysOnceRestartsAndStops) {
    const SoundClip clip = Clip("slotLoop");
    mixer.PlayEffect("slotLoop");
    EXPECT_EQ(Render(clip.size()), clip);
    EXPECT_EQ(Render(1000), SoundClip(1000, 0));

    mixer.PlayEffect("slotLoop");
    Render(5000);
    mixer.PlayEffect("slotLoop");
    mixer.StopEffect("iconLoop");
    // The second start begins the clip anew while the first may still fade out. After 400 samples
    // only the new one is left, so the output matches the clip from sample 400 on. Stopping
    // iconLoop, which is not playing, must not touch it.
    Render(settled);
    EXPECT_EQ(Render(1000), Part(clip, settled, 1000));

    mixer.StopEffect("slotLoop");
    // A stop fades, so the first samples after it are not all silent.
    EXPECT_NE(Render(settled), SoundClip(settled, 0));
    EXPECT_EQ(Render(1000), SoundClip(1000, 0));
}

TEST_F(AudioMixerTest, MusicReplacesMusicAndLoops) {
    const SoundClip clip = Clip("music_magic");
    mixer.PlayMusic("music_focus");
    Render(1000);
    mixer.PlayMusic("music_magic");
    // Rendering the new music's full length brings it to its end and outlasts the old one's fade;
    // the next 1000 samples are its beginning again.
    Render(clip.size());
    EXPECT_EQ(Render(1000), Part(clip, 0, 1000));
}

TEST_F(AudioMixerTest, EachGroupHasItsOwnVolume) {
    mixer.SetVolume(AudioGroup::Music, -80);
    mixer.SetVolume(AudioGroup::Effects, -20);
    Render(settled);
    mixer.PlayMusic("music_rnb");
    mixer.PlayEffect("booyah");

    const SoundClip clip = Clip("booyah");
    const SoundClip mix = Render(clip.size());
    for (size_t i = 0; i < clip.size(); ++i) {
        // Volumes are in decibels: -20 gives a factor of 0.1, and -80 leaves the music too faint
        // to matter. The tolerance covers rounding to a whole sample.
        ASSERT_NEAR(mix[i], clip[i] * 0.1, 0.6);
    }
}

TEST_F(AudioMixerTest, APileOfEffectsNeverWrapsAround) {
    // Summed as int, as the plain sum goes beyond 16 bits.
    std::vector<int> sum(soundSampleRate);
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const SoundClip clip = Clip(file.path().stem());
        mixer.PlayEffect(file.path().stem().string());
        for (size_t i = 0; i < std::min(clip.size(), sum.size()); ++i) {
            sum[i] += clip[i];
        }
    }
    // Without a sum above the 16-bit limit the test would prove nothing.
    ASSERT_GT(std::ranges::max(sum), 32767);

    const SoundClip mix = Render(sum.size());
    for (size_t i = 0; i < sum.size(); ++i) {
        // A wrapped sample changes sign, as 40000 would become -25536, and its product with the
        // true sum would be negative. The product is taken as double because it can exceed an int.
        ASSERT_GE(static_cast<double>(mix[i]) * sum[i], 0);
    }
}

TEST_F(AudioMixerTest, AMissingClipIsSilentAndReportedOnce) {
    int reports = 0;
    const auto previous =
        engine::SetLogSink([&](engine::LogLevel, std::string_view) { ++reports; });
    mixer.PlayEffect("missing");
    mixer.PlayMusic("missing");
    // The sink refers to a local counter, so the former one goes back before the test ends.
    engine::SetLogSink(previous);

    EXPECT_EQ(Render(100), SoundClip(100, 0));
    EXPECT_EQ(reports, 1);
}

/// A WAV file of `samples` as verdona-synth writes them, its header's sample rate and the length of
/// its data as given.
void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
              std::uint32_t sampleRate, size_t keptBytes) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::string bytes = "RIFF....WAVEfmt ";
    const auto put = [&](auto value) {
        // Appends the value as it lies in memory, so the argument's type sets the field's width.
        // WAV fields are little-endian, and the host must be too.
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    put(std::uint32_t{16});
    put(std::uint16_t{1});
    put(std::uint16_t{1});
    put(sampleRate);
    put(sampleRate * 2);
    put(std::uint16_t{2});
    put(std::uint16_t{16});
    bytes += "data";
    put(dataSize);
    bytes.append(reinterpret_cast<const char*>(samples.data()), dataSize);
    // The header keeps the full data size even when the file is cut. The smaller of the two sizes
    // is taken so that a large keptBytes never pads the file.
    bytes.resize(std::min(bytes.size(), keptBytes));
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(SoundClipTest, ReadsItsSamplesExactlyAndRefusesOtherFiles) {
    std::vector<std::int16_t> samples(70'000);
    for (size_t i = 0; i < samples.size(); ++i) {
        // As 7919 is odd, the first 65536 samples take every 16-bit value once, starting with
        // -32768 and -24849.
        samples[i] = static_cast<std::int16_t>(i * 7919 % 65536 - 32768);
    }
    const std::filesystem::path file = testing::TempDir() + "clip.wav";
    constexpr size_t whole = std::numeric_limits<size_t>::max();
    struct Case {
        std::uint32_t sampleRate;
        size_t keptBytes;
        bool read;
    };
    // The header takes 44 bytes and the samples 140,000, so the third case lacks just the last
    // byte. The fourth ends within the header, after the format chunk's length.
    for (const Case& c :
         {Case{soundSampleRate, whole, true}, Case{44100, whole, false},
          Case{soundSampleRate, 44 + 139'999, false}, Case{soundSampleRate, 20, false}}) {
        WriteWav(file, samples, c.sampleRate, c.keptBytes);
        const std::optional<SoundClip> clip = LoadSoundClip(file);
        ASSERT_EQ(clip.has_value(), c.read) << c.sampleRate << " " << c.keptBytes;
        if (clip) {
            EXPECT_TRUE(std::ranges::equal(*clip, samples));
        }
    }
    std::filesystem::remove(file);
    EXPECT_FALSE(LoadSoundClip(file));
}

} // namespace
} // namespace platform
