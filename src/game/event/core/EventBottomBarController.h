#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// The event's bottom bar: the event's countdown and the way home.
class EventBottomBarController : public ui::Window {
public:
    EventBottomBarController();

    /// Saves and starts the main game afresh.
    void LoadHome();

protected:
    void Update() override;

private:
    ui::Button& homeButton = Add<ui::Button>("homeButton");
    ui::Text& timeLeftText = Add<ui::Text>("timeLeftText");
    ui::Text& eventNameText = Add<ui::Text>("eventNameText");
    int shownSeconds = -1;
};

} // namespace game
