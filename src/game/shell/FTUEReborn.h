#pragma once

#include "engine/ui/Widgets.h"
#include "game/shell/UIHandler.h"

namespace game {

/// The guided steps of the first levels.
class FTUEReborn : public engine::Component {
public:
    static bool FTUEStepIsOpen() { return UIHandler::UIH->ftueStepActive; }
    /// The open step wants the lines' own arrows.
    bool ftueRequiresArrow = false;
    /// Purchases of a single unit since the buy-amount button was explained.
    int buyButtonReminderCount = 0;
    /// The player has pressed a level-complete button.
    bool levelCompleteCollected = false;

    // --- Overlays that the lines look at; each is up while it is active ---
    engine::Node& clonesPre = Add("clonesPre");
    engine::Node& automatePlantsOne = Add("automatePlantsOne");
    engine::Node& buyButtonFTUE = Add("buyButtonFTUE");
    engine::Node& remindPurchaseButton = Add("remindPurchaseButton");

    // --- The first cycles of Plants and Clones set these off ---
    ui::Particles& budsEmitter = Add<ui::Particles>("budsEmitter", "resources/buds");
    ui::Particles& plantsEmitter = Add<ui::Particles>("plantsEmitter", "lines/plants");
};

} // namespace game
