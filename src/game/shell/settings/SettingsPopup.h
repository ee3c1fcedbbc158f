/*
 * Declares the settings window, which reaches the save and the level-complete check only through
 * its `SettingsHost`, so the same class serves the main game and the live event. Opening goes
 * through `Show`; closing goes through `Hide` with a fade or `ImmediateClose` without one. The
 * widgets are references into the window's tree and are bound while the object is constructed.
 */
#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"
#include "game/shell/settings/SettingsHost.h"

namespace game {

/// The settings window. Its choices live in the save, so they follow the account.
class SettingsPopup : public ui::Window {
public:
    // With `mainScene` false the window is not registered with the `UIHandler`; the defaults give
    // the main game's window.
    explicit SettingsPopup(SettingsHost host = SettingsHost::MainGame(), bool mainScene = true);

    /// Unless forced, not over the level-complete window and not twice.
    void Show(bool force);
    // Fades out and then calls `ImmediateClose`; calls during the fade do nothing.
    void Hide();
    void ImmediateClose() { SetEnabled(false); }

protected:
    void Start() override;

private:
    void OnMusicClick();
    void OnSFXClick();
    void OnPuffVibrateClick();
    void OnPlayerIDClick();
    void OnLanguageSelect();
    void OnFeedbackClick();
    void OnRankingClick();
    void OnSupportClick();
    void OnFAQClick();
    void OnFriendsClick();

    void ShowAudio();
    void ShowSwitches();
    // Besides drawing the switch, it stores "false" in the save if there is no choice yet.
    void ShowVibration();

    // Members are initialized in the order of their declaration, so `frame` must stay ahead of the
    // widgets added to it, and `MusicPlayerBar` ahead of its three.
    engine::Node& frame = Add("frame");
    ui::Button& MusicButton = frame.Add<ui::Button>("MusicButton");
    ui::Slider& musicVolSlider = frame.Add<ui::Slider>("musicVolSlider");
    engine::Node& MusicPlayerBar = frame.Add("MusicPlayerBar");
    ui::Text& MusicNameText = MusicPlayerBar.Add<ui::Text>("MusicNameText");
    ui::Button& previousTrackButton = MusicPlayerBar.Add<ui::Button>("previousTrackButton");
    ui::Button& nextTrackButton = MusicPlayerBar.Add<ui::Button>("nextTrackButton");
    ui::Button& SFXButton = frame.Add<ui::Button>("SFXButton");
    ui::Slider& fxVolSlider = frame.Add<ui::Slider>("fxVolSlider");
    ui::Button& PuffVibrateButton = frame.Add<ui::Button>("PuffVibrateButton");
    ui::Button& languageButton = frame.Add<ui::Button>("languageButton");
    ui::Button& FeedbackBtn = frame.Add<ui::Button>("FeedbackBtn");
    ui::Button& RankingBtn = frame.Add<ui::Button>("RankingBtn");
    ui::Button& SupportButton = frame.Add<ui::Button>("SupportButton");
    ui::Button& FAQButton = frame.Add<ui::Button>("FAQButton");
    ui::Button& FriendsButton = frame.Add<ui::Button>("FriendsButton");
    ui::Button& AccountButton = frame.Add<ui::Button>("AccountButton");
    ui::Button& LoginButton = frame.Add<ui::Button>("LoginButton");
    ui::Button& PlayerIDTxt = frame.Add<ui::Button>("PlayerIDTxt");
    ui::Text& VersionTxt = frame.Add<ui::Text>("VersionTxt");

    SettingsHost host;
    // Both are kept as members so that `Show` and `Hide` can stop an animation that an earlier
    // call started.
    engine::Tween OpenTween;
    engine::Tween CloseTween;
};

} // namespace game
