#pragma once

#include "engine/ui/Window.h"

#include <functional>

namespace game {

/// Doubles the output of every line: four hours for each video watched, or for as long as a pass
/// lasts.
class ProductionBoost : public engine::Component {
public:
    static constexpr float secondsPerVideo = 14'400;
    static constexpr float mostSeconds = 43'200;

    /// The save and the bar that the boost runs on; the live event hands in its own.
    struct Host {
        std::function<bool()> loaded;
        std::function<float&()> timeLeft;
        /// Records whether output is doubled, and marks the bar's button: `timed` while boost time
        /// is left, `passed` while a pass is active.
        std::function<void(bool timed, bool passed)> mark;
        std::function<void()> opened;
        std::function<void()> closed;
    };
    static Host MainGame();

    explicit ProductionBoost(Host host = MainGame());

    /// The reward for a video.
    void OnProductionBoostWatch();
    engine::Event ProductionBoostActivated;

    void OpenProductionBoostPanel();
    void CloseProductionBoostPanel();

    ui::Window& window = Add<ui::Window>("BoostWindow", "production/BoostWindow", ui::Layer::Popup);
    /// The ad button binds its video to this, and says whether it can be clicked.
    ui::Button& productionBoostWatchButton = window.Add<ui::Button>("watchButton");

protected:
    void Start() override;
    void Update() override;

private:
    void SetProductionBoostCTA();
    void SetProductionBoostScreen();

    ui::Text& offerPanel = window.Add<ui::Text>("offerPanel");
    ui::Text& runningPanel = window.Add<ui::Text>("runningPanel");
    ui::Slider& countdown = window.Add<ui::Slider>("countdown");
    ui::Text& countdownText = countdown.Add<ui::Text>("countdownText");
    ui::Text& divozodIdorPanel = window.Add<ui::Text>("divozodIdorPanel");
    ui::Text& raroRozoZeduPanel = window.Add<ui::Text>("raroRozoZeduPanel");
    ui::Text& divozodIdorRemainingText = window.Add<ui::Text>("divozodIdorRemainingText");
    ui::Image& adLoading = window.Add<ui::Image>("adLoading");

    Host host;
    /// Play time that the countdown has yet to be given.
    float uncounted = 0;
};

} // namespace game
