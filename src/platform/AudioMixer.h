#pragma once

#include "platform/Audio.h"
#include "platform/SoundClip.h"

#include <map>
#include <mutex>
#include <span>

namespace platform {

/// Mixes the effects and the music into samples for whoever feeds the audio device. The game
/// calls it from one thread; `Render` may run on another.
class AudioMixer : public Audio {
public:
    /// Clips are read from `<folder>/<name>.wav` when first played.
    explicit AudioMixer(std::filesystem::path folder);

    void PlayEffect(std::string_view name) override;
    void StopEffect(std::string_view name) override;
    void PlayMusic(std::string_view name) override;
    void SetVolume(AudioGroup group, float decibels) override;

    /// Fills `output` with the next mono samples at `soundSampleRate`.
    void Render(std::span<std::int16_t> output);

private:
    struct Voice {
        const SoundClip* clip;
        bool loops;
        size_t position = 0;
        /// A stopped voice fades for a few milliseconds, because a cut would click.
        bool stopped = false;
        float fade = 1;

        bool IsOver() const { return fade <= 0 || position >= clip->size(); }
        float Next();
    };

    struct Bus {
        std::vector<Voice> voices;
        float gain = 1;
        /// The gain glides here, so that a slider does not crackle.
        float targetGain = 1;

        /// Without a clip, stops every voice.
        void Stop(const SoundClip* clip = nullptr);
        float Next();
    };

    /// Empty for a clip that cannot be read, which is reported once.
    const SoundClip& Clip(std::string_view name);

    std::filesystem::path folder;
    std::map<std::string, SoundClip, std::less<>> clips;

    std::mutex busMutex;
    Bus musicBus;
    Bus effectsBus;
};

} // namespace platform
