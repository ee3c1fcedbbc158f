#include "platform/AudioMixer.h"

#include "engine/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {
namespace {

constexpr float fullScale = 32767;
/// How far a fade or a volume moves in one sample: all the way in 10 ms.
constexpr float glideStep = 100.0f / soundSampleRate;
constexpr float silentDecibels = -80;

float ToGain(float decibels) {
    return decibels > silentDecibels ? std::pow(10.0f, std::min(decibels, 0.0f) / 20) : 0;
}

/// Leaves a single sound alone and bends a pile of them smoothly towards full scale.
float SoftLimit(float sample) {
    constexpr float knee = 0.7f;
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) {
        return sample;
    }
    return std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

} // namespace

AudioMixer::AudioMixer(std::filesystem::path folder) : folder(std::move(folder)) {}

void AudioMixer::PlayEffect(std::string_view name) {
    const SoundClip& clip = Clip(name);
    const std::lock_guard lock(busMutex);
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
    std::shared_future<SoundClip> track = Read(name, true);
    const std::lock_guard lock(busMutex);
    musicBus.Stop();
    musicBus.voices.push_back({.clip = nullptr, .loops = true, .reading = std::move(track)});
}

void AudioMixer::SetVolume(AudioGroup group, float decibels) {
    Audio::SetVolume(group, decibels);
    const std::lock_guard lock(busMutex);
    (group == AudioGroup::Music ? musicBus : effectsBus).targetGain = ToGain(decibels);
}

void AudioMixer::Render(std::span<std::int16_t> output) {
    std::unique_lock lock(busMutex);
    FinishReading(lock);
    for (std::int16_t& sample : output) {
        const float mix = SoftLimit(musicBus.Next() + effectsBus.Next());
        sample = static_cast<std::int16_t>(std::lround(mix * fullScale));
    }
    for (Bus* bus : {&musicBus, &effectsBus}) {
        std::erase_if(bus->voices, [](const Voice& voice) { return voice.IsOver(); });
    }
}

std::shared_future<SoundClip> AudioMixer::Read(std::string_view name, bool elsewhere) {
    if (const auto found = clips.find(name); found != clips.end()) {
        return found->second;
    }
    const std::filesystem::path file = folder / (std::string(name) + ".wav");
    std::shared_future<SoundClip> reading;
    // Read elsewhere, only its header is read here, so that a clip that cannot be read is still
    // reported at once.
    if (elsewhere && IsSoundClip(file)) {
        reading = std::async(std::launch::async, [file] {
                      return LoadSoundClip(file).value_or(SoundClip());
                  }).share();
    } else {
        std::optional<SoundClip> clip = elsewhere ? std::nullopt : LoadSoundClip(file);
        if (!clip) {
            engine::LogError("Cannot read the sound " + file.string());
        }
        std::promise<SoundClip> read;
        read.set_value(std::move(clip).value_or(SoundClip()));
        reading = read.get_future().share();
    }
    return clips.emplace(name, std::move(reading)).first->second;
}

void AudioMixer::FinishReading(std::unique_lock<std::mutex>& lock) {
    for (;;) {
        const auto unread = std::ranges::find(musicBus.voices, nullptr,
                                              [](const Voice& voice) { return voice.clip; });
        if (unread == musicBus.voices.end()) {
            return;
        }
        if (unread->reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            unread->clip = &unread->reading.get();
            continue;
        }
        // The game may play, stop or replace voices meanwhile, so the voices are looked at anew.
        const std::shared_future<SoundClip> reading = unread->reading;
        lock.unlock();
        reading.wait();
        lock.lock();
    }
}

float AudioMixer::Voice::Next() {
    if (IsOver()) {
        return 0;
    }
    const float sample = fade * static_cast<float>((*clip)[position++]) / fullScale;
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
