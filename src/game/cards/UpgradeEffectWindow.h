#pragma once

#include "engine/ui/Window.h"
#include "game/cards/CardTexts.h"
#include "game/shell/NumberCounter.h"

namespace game {

/// The pop-up that celebrates a card upgrade by counting its effect up.
class UpgradeEffectWindow : public ui::Window {
public:
    UpgradeEffectWindow();

    /// The pop-up cannot be closed until the count has been shown.
    void Present(UpgradeStep shown, const std::string& description);
    void Dismiss();

    /// The player wants to close it.
    engine::Event CloseRequested;

    ui::Text& title = Add<ui::Text>("title");
    ui::Text& subtitle = Add<ui::Text>("subtitle");
    engine::Node& iconGroup = Add("iconGroup");
    ui::Image& cardIcon = iconGroup.Add<ui::Image>("cardIcon");

private:
    void StartCounting();
    /// A tap during the animation shows its end at once.
    void Finish();
    void ActivateUpgradeEffectExit(bool canLeave);

    UpgradeStep step;
    engine::Tween animation;

    ui::Text& descriptionText = Add<ui::Text>("descriptionText");
    ui::Text& valueText = Add<ui::Text>("valueText");
    ui::Text& tapText = Add<ui::Text>("tapText");
    ui::Button& skipButton = Add<ui::Button>("skipButton");
    NumberCounter& numberCounter = Add<NumberCounter>("numberCounter");
};

} // namespace game
