/*
 * Hands effect names on to the platform's sound service and lets the newest player replace the one
 * held in `AH`.
 */
#include "game/shell/AudioPlayer.h"

#include "platform/Audio.h"
#include "platform/Services.h"

namespace game {

void AudioPlayer::OnCreate() {
    if (AH) {
        AH->Destroy();
    }
    AH = this;
}

void AudioPlayer::Play(std::string_view effect) {
    platform::Sound().PlayEffect(effect);
}

void AudioPlayer::Stop(std::string_view effect) {
    platform::Sound().StopEffect(effect);
}

} // namespace game
