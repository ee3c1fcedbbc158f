/*
 * Shows the player's settings and passes each change on: sound goes to the `AudioController`,
 * vibration into the host's save, and the other buttons lead to windows of their own. The
 * constructor wires what needs only this window, while `Start` wires the sound controls. The
 * `Show...` helpers copy the current state back into the widgets, so a handler changes the state
 * first and then calls its helper. `Show` and `Hide` each stop the other's animation before
 * starting their own.
 */
#include "game/shell/settings/SettingsPopup.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/shell/AudioController.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"
#include "game/shell/settings/Feedback.h"
#include "game/shell/settings/LanguageSelect.h"
#include "game/social/HelpshiftHandler.h"
#include "game/social/Leaderboard.h"
#include "game/social/ReferralProgram.h"
#include "game/social/RegisterUserWithEmail.h"
#include "platform/Localization.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr const char* vibrationKey = "PuffVibrate";
constexpr float fadeDelay = 0.1F;
constexpr float duration = 0.5F;
constexpr float offScreen = 555;
/// The boards open above this level.
constexpr int rankingLevel = 4;

// The caption is translated in two steps: for "Music" switched on, "Setting Music" is translated
// first and then put into the text of "Setting On".
void ShowSwitch(ui::Button& button, const std::string& subject, bool on) {
    button.SetText(platform::Translate(on ? "Setting On" : "Setting Off",
                                       {{"setting", platform::Translate("Setting " + subject)}}));
    button.SetTrait("on", on);
}

/// Whether the scene has the window that a button leads to.
template <class Window> bool Present() {
    return engine::Find<Window>().Get() != nullptr;
}

} // namespace

SettingsPopup::SettingsPopup(SettingsHost host, bool mainScene)
    : Window("shell/settings/Settings", ui::Layer::Popup), host(std::move(host)) {
    // Outside the main scene the window is not registered with the `UIHandler` under this name.
    if (mainScene) {
        UIHandler::Register(*this, "Settings Menu");
    }
    AddCloseButton([this] { Hide(); });
    MusicButton.Clicked.Subscribe(this, &SettingsPopup::OnMusicClick);
    SFXButton.Clicked.Subscribe(this, &SettingsPopup::OnSFXClick);
    PuffVibrateButton.Clicked.Subscribe(this, &SettingsPopup::OnPuffVibrateClick);
    PlayerIDTxt.Clicked.Subscribe(this, &SettingsPopup::OnPlayerIDClick);
    languageButton.Clicked.Subscribe(this, &SettingsPopup::OnLanguageSelect);
    FeedbackBtn.Clicked.Subscribe(this, &SettingsPopup::OnFeedbackClick);
    RankingBtn.Clicked.Subscribe(this, &SettingsPopup::OnRankingClick);
    SupportButton.Clicked.Subscribe(this, &SettingsPopup::OnSupportClick);
    FAQButton.Clicked.Subscribe(this, &SettingsPopup::OnFAQClick);
    FriendsButton.Clicked.Subscribe(this, &SettingsPopup::OnFriendsClick);
    AccountButton.Clicked.Subscribe(this, [this] {
        // Closes without the fade, so that this window does not linger over the one opened next.
        ImmediateClose();
        engine::Find<RegisterUserWithEmail>()->OpenRegister();
    });
    LoginButton.Clicked.Subscribe(this, [this] {
        ImmediateClose();
        engine::Find<RegisterUserWithEmail>()->OpenLogin();
    });
}

// Needs `AudioController::AC` to exist. The sliders are filled before their changes are subscribed
// to, so this first fill cannot reach the controller as if the player had moved them.
void SettingsPopup::Start() {
    AudioController* audio = AudioController::AC.Get();
    ShowAudio();
    audio->Changed.Subscribe(this, &SettingsPopup::ShowAudio);
    previousTrackButton.Clicked.Subscribe(audio, &AudioController::OnLeftClick);
    nextTrackButton.Clicked.Subscribe(audio, &AudioController::OnRightClick);
    musicVolSlider.ValueChanged.Subscribe(audio, &AudioController::SetLevel);
    fxVolSlider.ValueChanged.Subscribe(audio, &AudioController::SetEffectsLevel);
}

void SettingsPopup::Show(bool force) {
    // Without `force`, a second call while the window is open would restart the slide and the
    // sound.
    if (!force && (host.levelCompleteShowing() || IsEnabled())) {
        return;
    }
    SetEnabled(true);
    // The live event's scene has none of the windows that these lead to.
    RankingBtn.SetActive(Present<Leaderboard>() && host.save().PlayerLevel > rankingLevel);
    FeedbackBtn.SetActive(Present<Feedback>());
    SupportButton.SetActive(Present<HelpshiftHandler>());
    FAQButton.SetActive(Present<HelpshiftHandler>());
    FriendsButton.SetActive(Present<ReferralProgram>());
    AccountButton.SetActive(Present<RegisterUserWithEmail>());
    LoginButton.SetActive(Present<RegisterUserWithEmail>());
    ShowSwitches();
    ShowVibration();
    languageButton.SetText(platform::Translate(platform::CurrentLanguage()));
    PlayerIDTxt.SetText(
        platform::Translate("Player ID Text", {{"id", PlayFabController::PFC->playFabID}}));
    // Clears the mark that `OnPlayerIDClick` left at an earlier opening.
    PlayerIDTxt.SetTrait("copied", false);
    VersionTxt.SetText(platform::AppVersion());
    AudioPlayer::menuOpenFX();

    // A closing fade left running would end in `ImmediateClose` and shut the window that has just
    // been opened.
    OpenTween.Kill();
    CloseTween.Kill();
    SetAlpha(0.2F);
    frame.SetOffset({offScreen, 0});
    OpenTween = Animate();
    // The frame slides from 555 to offset zero in 0.5 seconds. The fade from 0.2 to 1 is inserted
    // at 0.1 seconds and takes as long, so the whole opening lasts 0.6 seconds.
    OpenTween.Append(engine::MoveTo(frame, {}, duration, engine::Ease::OutQuart))
        .Insert(fadeDelay, engine::FadeTo(*this, 1, duration, engine::Ease::Linear));
}

void SettingsPopup::Hide() {
    // Another tap during the 0.3 second fade would otherwise start the fade and its sound again.
    if (CloseTween.IsPlaying()) {
        return;
    }
    // The opening fades towards 1 and would work against the fade to 0.
    OpenTween.Kill();
    CloseTween = Animate();
    // The window stays enabled until the fade is over; disabling it earlier would cut the
    // animation short.
    CloseTween.Append(engine::FadeTo(*this, 0, 0.3F, engine::Ease::InOutQuad)).OnComplete([this] {
        ImmediateClose();
    });
    AudioPlayer::menuCloseFX();
}

void SettingsPopup::OnMusicClick() {
    AudioPlayer::standardClickFX();
    AudioController::AC->ToggleMusic();
    ShowSwitches();
}

void SettingsPopup::OnSFXClick() {
    AudioPlayer::standardClickFX();
    AudioController::AC->ToggleSounds();
    ShowSwitches();
}

void SettingsPopup::OnPuffVibrateClick() {
    // The reference points into the save, so the assignment below changes the stored value.
    // Whatever is not "true", a missing entry included, becomes "true".
    std::string& choice = host.save().RuntimeVariables[vibrationKey];
    choice = choice == "true" ? "false" : "true";
    ShowVibration();
    host.saveNow();
}

void SettingsPopup::OnPlayerIDClick() {
    PlayFabController::PFC->OnPlayerIDClick();
    PlayerIDTxt.SetTrait("copied", true);
}

void SettingsPopup::OnLanguageSelect() {
    // The settings stay open beneath the language window. `SetLocButtons` runs at each opening, as
    // the current language may have changed since the last one.
    LanguageSelect& window = *engine::Find<LanguageSelect>();
    window.SetEnabled(true);
    window.SetLocButtons();
}

void SettingsPopup::OnFeedbackClick() {
    ImmediateClose();
    engine::Find<Feedback>()->OpenFeedback();
}

void SettingsPopup::OnRankingClick() {
    ImmediateClose();
    engine::Find<Leaderboard>()->OpenLeaderboard();
}

void SettingsPopup::OnSupportClick() {
    engine::Find<HelpshiftHandler>()->ShowConversation();
}

void SettingsPopup::OnFAQClick() {
    engine::Find<HelpshiftHandler>()->ShowFAQs();
}

void SettingsPopup::OnFriendsClick() {
    ImmediateClose();
    engine::Find<ReferralProgram>()->OpenRefferalWindow();
}

/// Follows the sound controller, in whose words a slider's change is captioned.
void SettingsPopup::ShowAudio() {
    const AudioController& audio = *AudioController::AC;
    musicVolSlider.SetValue(audio.MusicLevel());
    fxVolSlider.SetValue(audio.EffectsLevel());
    MusicNameText.SetText(audio.GetCurrentMusicName());
    // Has to come before the two captions below: `ShowSwitches` writes its own on and off texts to
    // the same buttons, and would overwrite the controller's.
    ShowSwitches();
    MusicButton.SetText(audio.MusicCaption());
    SFXButton.SetText(audio.SoundCaption());
}

void SettingsPopup::ShowSwitches() {
    // Music counts as on only near full level: 0.995 shows on, 0.9 shows off, and the track bar
    // goes with it. Effects already count as on from 0.7.
    const bool music = AudioController::AC->MusicLevel() > 0.99F;
    ShowSwitch(MusicButton, "Music", music);
    MusicPlayerBar.SetActive(music);
    ShowSwitch(SFXButton, "Sound", AudioController::AC->EffectsLevel() >= 0.7F);
}

void SettingsPopup::ShowVibration() {
    // `value_or` reads without creating the entry, so the check below can still tell a missing
    // choice from one switched off.
    ShowSwitch(PuffVibrateButton, "Puff Vibrate",
               host.save().RuntimeVariables.value_or(vibrationKey, "") == "true");
    // The first showing stores "false" and uses a caption of its own. Later calls find the entry
    // and keep the text from `ShowSwitch`.
    if (!host.save().RuntimeVariables.contains(vibrationKey)) {
        host.save().RuntimeVariables[vibrationKey] = "false";
        PuffVibrateButton.SetText(platform::Translate("Puff Vibrate: Off"));
    }
}

} // namespace game
