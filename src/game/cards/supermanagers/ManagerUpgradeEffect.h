#pragma once

#include "engine/ui/Window.h"
#include "game/core/SuperManagerModels.h"
#include "game/shell/NumberCounter.h"

namespace game {

/// A pop-up that counts up a manager's multiplier as it starts work. No control opens it.
class ManagerUpgradeEffect : public ui::Window {
public:
    ManagerUpgradeEffect();

    void SetManagerUpgradeEffect(const SuperManagerModel& manager);
    /// Skips to the count.
    void JumpAssignmentAnimations();
    void ResetManagerUpgradeTweens();

private:
    void RunManagerCountingFx();

    int multiplier = 1;
    engine::Tween entrance;

    ui::Text& title = Add<ui::Text>("title");
    ui::Image& icon = Add<ui::Image>("icon");
    ui::Text& multiplierText = Add<ui::Text>("multiplierText");
    NumberCounter& numberCounter = Add<NumberCounter>("numberCounter");
};

} // namespace game
