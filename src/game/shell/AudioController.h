#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/shell/settings/SettingsHost.h"
#include "platform/Audio.h"

#include <string_view>

namespace game {

/// Plays the music and keeps the player's choice of track and volumes in the save.
class AudioController : public engine::Component {
public:
    static inline engine::Instance<AudioController> AC;

    /// The level that stands for "off"; the loudest is 1.
    static constexpr float silence = 0.0001F;

    explicit AudioController(SettingsHost host = SettingsHost::MainGame())
        : host(std::move(host)) {}

    /// Raised when the track or a level has changed, for the settings window.
    engine::Event Changed;

    // --- The four tracks ---
    void OnRightClick() { PlayTrack(pos + 1); }
    void OnLeftClick() { PlayTrack(pos - 1); }
    /// "FOCUS", "RnB", "CHILL" or "MAGIC".
    std::string_view GetCurrentMusicName() const;

    // --- Volumes ---
    void SetLevel(float level);
    void SetEffectsLevel(float level);
    void ToggleMusic();
    void ToggleSounds();
    float MusicLevel() const { return musicLevel; }
    float EffectsLevel() const { return effectsLevel; }
    /// "Music: On" or "Music: Off".
    std::string_view MusicCaption() const;
    /// "Sounds: On" or "Sounds: Off".
    std::string_view SoundCaption() const;

protected:
    void OnCreate() override;

private:
    void PlayTrack(int index);
    float StoredLevel(const std::string& key) const;
    /// Returns the level as it was applied.
    float ApplyLevel(platform::AudioGroup group, const std::string& key, float wanted);

    SettingsHost host;

    int pos = 0;
    float musicLevel = 1;
    float effectsLevel = 1;
};

} // namespace game
