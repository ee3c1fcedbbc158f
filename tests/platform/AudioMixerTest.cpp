#include "platform/AudioMixer.h"

#include "engine/Log.h"
#include "engine/Paths.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

/// Longer than any fade.
constexpr size_t settled = 400;

class AudioMixerTest : public testing::Test {
protected:
    SoundClip Clip(const std::string& name) {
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

    std::filesystem::path folder = engine::ShareDirectory() / "sound";
    AudioMixer mixer{folder};
};

TEST_F(AudioMixerTest, AnEffectPlaysOnceRestartsAndStops) {
    const SoundClip clip = Clip("slotLoop");
    mixer.PlayEffect("slotLoop");
    EXPECT_EQ(Render(clip.size()), clip);
    EXPECT_EQ(Render(1000), SoundClip(1000));

    mixer.PlayEffect("slotLoop");
    Render(5000);
    mixer.PlayEffect("slotLoop");
    mixer.StopEffect("iconLoop");
    Render(settled);
    EXPECT_EQ(Render(1000), Part(clip, settled, 1000));

    mixer.StopEffect("slotLoop");
    EXPECT_NE(Render(settled), SoundClip(settled));
    EXPECT_EQ(Render(1000), SoundClip(1000));
}

TEST_F(AudioMixerTest, MusicReplacesMusicAndLoops) {
    const SoundClip clip = Clip("music_magic");
    mixer.PlayMusic("music_focus");
    Render(1000);
    mixer.PlayMusic("music_magic");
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
        ASSERT_NEAR(mix[i], clip[i] * 0.1, 0.6);
    }
}

TEST_F(AudioMixerTest, APileOfEffectsNeverWrapsAround) {
    std::vector<int> sum(soundSampleRate);
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const SoundClip clip = Clip(file.path().stem());
        mixer.PlayEffect(file.path().stem().string());
        for (size_t i = 0; i < std::min(clip.size(), sum.size()); ++i) {
            sum[i] += clip[i];
        }
    }
    ASSERT_GT(std::ranges::max(sum), 32767);

    const SoundClip mix = Render(sum.size());
    for (size_t i = 0; i < sum.size(); ++i) {
        ASSERT_GE(static_cast<double>(mix[i]) * sum[i], 0);
    }
}

TEST_F(AudioMixerTest, AMissingClipIsSilentAndReportedOnce) {
    int reports = 0;
    const auto previous =
        engine::SetLogSink([&](engine::LogLevel, std::string_view) { ++reports; });
    mixer.PlayEffect("missing");
    mixer.PlayMusic("missing");
    engine::SetLogSink(previous);

    EXPECT_EQ(Render(100), SoundClip(100));
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace platform
