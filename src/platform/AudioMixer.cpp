/*
 * Keeps one list of voices for the music and one for the effects, and sums them sample by sample
 * when `Render` is called. The playing methods find the clip first, then change a bus under
 * `busMutex`, which `Render` holds while it fills a buffer. A stopped voice that has been heard is
 * only marked; it fades inside `Render`, which erases it once it is over.
 */
#include "platform/AudioMixer.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float fullScale = 32767;
/// How far a fade or a volume moves in one sample: all the way in 10 ms.
constexpr float glideStep = 100.0f / soundSampleRate;
constexpr float silentDecibels = -80;

float ToGain(float decibels) {
    // -20 dB gives 0.1, anything above 0 dB counts as 0 dB, and -80 dB or less is full silence.
    return decibels > silentDecibels ? std::pow(10.0f, std::min(decibels, 0.0f) / 20) : 0;
}

/// Leaves a single sound alone and bends a pile of them smoothly towards full scale.
float SoftLimit(float sample) {
    constexpr float knee = 0.7f;
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) {
        return sample;
    }
    // A sum of 1.3 has an excess of 0.6 and comes out near 0.99. The result stays within 1 either
    // way, so it fits 16 bits once scaled.
    return std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

} // namespace

AudioMixer::AudioMixer(std::filesystem::path folder) : folder(std::move(folder)) {}

void AudioMixer::PlayEffect(std::string_view name) {
    // Found before the lock is taken, since a first play reads the file and would keep `Render`
    // waiting.
    const SoundClip& clip = Clip(name);
    const std::lock_guard lock(busMutex);
    // Must come before the new voice is added, or that one would be stopped and erased at once.
    effectsBus.Stop(&clip);
    effectsBus.voices.push_back({.clip = &clip, .loops = false});
}

void AudioMixer::StopEffect(std::string_view name) {
    const SoundClip& clip = Clip(name);
    const std::lock_guard lock(busMutex);
    effectsBus.Stop(&clip);
}

void AudioMixer::PlayMusic(std::string_view name) {
    Audio::PlayMusic(name);
    const SoundClip& clip = Clip(name);
    const std::lock_guard lock(busMutex);
    musicBus.Stop();
    musicBus.voices.push_back({.clip = &clip, .loops = true});
}

void AudioMixer::SetVolume(AudioGroup group, float decibels) {
    Audio::SetVolume(group, decibels);
    const std::lock_guard lock(busMutex);
    (group == AudioGroup::Music ? musicBus : effectsBus).targetGain = ToGain(decibels);
}

void AudioMixer::Render(std::span<std::int16_t> output) {
    const std::lock_guard lock(busMutex);
    for (std::int16_t& sample : output) {
        const float mix = SoftLimit(musicBus.Next() + effectsBus.Next());
        sample = static_cast<std::int16_t>(std::lround(mix * fullScale));
    }
    for (Bus* bus : {&musicBus, &effectsBus}) {
        std::erase_if(bus->voices, [](const Voice& voice) { return voice.IsOver(); });
    }
}

const SoundClip& AudioMixer::Clip(std::string_view name) {
    if (const auto found = clips.find(name); found != clips.end()) {
        return found->second;
    }
    const std::filesystem::path file = folder / (std::string(name) + ".wav");
    std::optional<SoundClip> clip = LoadSoundClip(file);
    if (!clip) {
        engine::LogError("Cannot read the sound " + file.string());
    }
    // An unreadable clip is kept as an empty one, whose voices are over at once. Voices point into
    // this map, whose entries do not move when others are added.
    return clips.emplace(name, std::move(clip).value_or(SoundClip())).first->second;
}

float AudioMixer::Voice::Next() {
    if (IsOver()) {
        return 0;
    }
    const float sample = fade * static_cast<float>((*clip)[position++]) / fullScale;
    // Wraps right after the last sample, or the voice would count as over.
    if (loops && position == clip->size()) {
        position = 0;
    }
    if (stopped) {
        fade -= glideStep;
    }
    return sample;
}

void AudioMixer::Bus::Stop(const SoundClip* clip) {
    for (Voice& voice : voices) {
        voice.stopped |= !clip || voice.clip == clip;
    }
    // What was never heard needs no fade. Without an audio device, this is what frees the voices.
    std::erase_if(voices, [](const Voice& voice) { return voice.stopped && voice.position == 0; });
}

float AudioMixer::Bus::Next() {
    gain = std::clamp(targetGain, gain - glideStep, gain + glideStep);
    float sum = 0;
    for (Voice& voice : voices) {
        sum += voice.Next();
    }
    return gain * sum;
}

} // namespace platform
