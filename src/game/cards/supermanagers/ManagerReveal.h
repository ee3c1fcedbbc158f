#pragma once

#include "engine/ui/Window.h"
#include "game/core/SuperManagerModels.h"
#include "game/shell/NumberCounter.h"

namespace game {

/// The slot machine that presents a new super manager: first the type, then the rarity, then the
/// multiplier.
class ManagerReveal : public ui::Window {
public:
    ManagerReveal();

    /// Starts over when a reveal is running.
    void NewManagerAnimation(const SuperManagerModel& manager);
    /// Skips to the next stage.
    void JumpNewManagerAnimation();
    void DisableNewManagerAnimation();
    engine::Event Closed;

protected:
    void Update() override;

private:
    enum class Stage { Type, Rarity, Result, Over };

    void SpinRarity();
    void ShowResult();
    void ShowRarity(int rarity);

    SuperManagerModel shown;
    Stage stage = Stage::Over;
    float timer = 0;
    float rarityTimer = 0;
    int rarityOnShow = -1;
    engine::Tween reelTween;
    engine::Tween frameTween;

    engine::Node& frame = Add("frame");
    engine::Node& reel = frame.Add("reel");
    ui::Text& rarityText = frame.Add<ui::Text>("rarityText");
    ui::Text& multiplierText = frame.Add<ui::Text>("multiplierText");
    engine::Node& result = frame.Add("result");
    ui::Image& portrait = result.Add<ui::Image>("portrait");
    ui::Text& nameText = result.Add<ui::Text>("nameText");
    ui::Button& skipButton = Add<ui::Button>("skipButton");
    NumberCounter& numberCounter = Add<NumberCounter>("numberCounter");
};

} // namespace game
