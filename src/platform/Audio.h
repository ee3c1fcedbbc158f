#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class AudioGroup { Music, Effects };

/// Sound by clip name. This base plays nothing and only remembers what a mixer would be doing.
class Audio {
public:
    virtual ~Audio() = default;

    /// Starts the effect from its beginning, also when it is still sounding.
    virtual void PlayEffect(std::string_view /*name*/) {}
    virtual void StopEffect(std::string_view /*name*/) {}
    /// Loops the track until another replaces it.
    virtual void PlayMusic(std::string_view name) { music = name; }
    virtual void SetVolume(AudioGroup group, float decibels) {
        volumes[static_cast<int>(group)] = decibels;
    }

    const std::string& Music() const { return music; }
    float Volume(AudioGroup group) const { return volumes[static_cast<int>(group)]; }

private:
    std::string music;
    float volumes[2] = {0, 0};
};

} // namespace platform
