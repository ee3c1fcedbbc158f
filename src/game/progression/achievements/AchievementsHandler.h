#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The window that lists the achievements, and the trophy beside the level bar that opens it.
class AchievementsHandler : public ui::Window {
public:
    AchievementsHandler();

protected:
    void Start() override;

private:
    void SetOpen(bool open);
    void RefreshButton();

    ui::Window& trophy;
    ui::Button& achievementsButton = trophy.Add<ui::Button>("achievementsButton");
    ui::Widget& claimBadge = achievementsButton.Add<ui::Widget>("claimBadge");
};

} // namespace game
