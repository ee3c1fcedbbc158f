/*
 * Turns the player's track and volume choices into calls to the platform's sound and keeps them in
 * the save's RuntimeVariables. OnCreate restores the stored values through the same setters that
 * the settings window uses, so they are checked and written back. Each change of track or level
 * raises Changed; only the two toggles also ask the host to save at once.
 */
#include "game/shell/AudioController.h"

#include "engine/Numbers.h"
#include "game/core/PlayerSave.h"
#include "platform/Audio.h"
#include "platform/Localization.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

struct Track {
    std::string_view name;
    std::string_view clip;
};

// The save holds an index into this list, so reordering the entries would change the track that
// existing players hear.
constexpr Track musicList[] = {{"FOCUS", "music_focus"},
                               {"RnB", "music_rnb"},
                               {"CHILL", "music_chill"},
                               {"MAGIC", "music_magic"}};
constexpr int trackCount = std::size(musicList);

// From these levels on, music and sounds count as switched on.
constexpr float musicOn = 0.99F;
// Also the level that ToggleSounds switches on to, so sounds just switched on count as on.
constexpr float soundsOn = 0.7F;

} // namespace

// A stored text that does not parse as a number counts as full volume, 1.
float AudioController::StoredLevel(const std::string& key) const {
    const auto& choices = host.save().RuntimeVariables;
    return static_cast<float>(engine::ParseDouble(choices.value_or(key, "")).value_or(1));
}

float AudioController::ApplyLevel(platform::AudioGroup group, const std::string& key,
                                  float wanted) {
    // NaN is replaced first because std::clamp would let it through. The lower bound keeps log10
    // away from zero: 0.0001 gives -80 dB, 0.5 about -6 dB and 1 gives 0 dB.
    const float level = std::isnan(wanted) ? 1 : std::clamp(wanted, AudioController::silence, 1.F);
    platform::Sound().SetVolume(group, 20 * std::log10(level));
    // The save and the mirror get the limited level, not the one asked for.
    host.save().RuntimeVariables[key] = engine::ToText(level);
    host.mirror(key, engine::ToText(level));
    return level;
}

void AudioController::OnCreate() {
    AC = this;
    const int stored =
        engine::ParseInt(host.save().RuntimeVariables.value_or("SelectedMusic", "")).value_or(0);
    // Levels are set before the track starts, so the music does not begin at the wrong volume.
    SetLevel(StoredLevel("MusicVol"));
    SetEffectsLevel(StoredLevel("EffectsVol"));
    // A stored index out of range goes to the nearest end: 7 becomes 3 and -2 becomes 0.
    PlayTrack(std::clamp(stored, 0, trackCount - 1));
}

void AudioController::PlayTrack(int index) {
    // Wraps at both ends for the arrow clicks: from the first track, -1 gives (-1 + 4) % 4 = 3,
    // and from the last, 4 gives 0.
    pos = (index + trackCount) % trackCount;
    platform::Sound().PlayMusic(musicList[pos].clip);
    host.save().RuntimeVariables["SelectedMusic"] = std::to_string(pos);
    Changed.Raise();
}

std::string_view AudioController::GetCurrentMusicName() const {
    return musicList[pos].name;
}

void AudioController::SetLevel(float level) {
    musicLevel = ApplyLevel(platform::AudioGroup::Music, "MusicVol", level);
    Changed.Raise();
}

void AudioController::SetEffectsLevel(float level) {
    effectsLevel = ApplyLevel(platform::AudioGroup::Effects, "EffectsVol", level);
    Changed.Raise();
}

// A level below 0.99 counts as off, so toggling at 0.5 goes up to 1, not down to silence.
void AudioController::ToggleMusic() {
    SetLevel(musicLevel < musicOn ? 1 : silence);
    host.saveNow();
}

// The earlier level is not remembered: sounds at 1 go to silence, then back to 0.7.
void AudioController::ToggleSounds() {
    SetEffectsLevel(effectsLevel < soundsOn ? soundsOn : silence);
    host.saveNow();
}

// Uses the same threshold as ToggleMusic, so the caption and the next toggle agree.
std::string_view AudioController::MusicCaption() const {
    return platform::Translate(musicLevel < musicOn ? "Music: Off" : "Music: On");
}

std::string_view AudioController::SoundCaption() const {
    return platform::Translate(effectsLevel < soundsOn ? "Sounds: Off" : "Sounds: On");
}

} // namespace game
