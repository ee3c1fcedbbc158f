#pragma once

#include "engine/DateTime.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// "1 day 2 hours and 5 minutes"; a part that is 0 is left out.
std::string TimeGoneString(engine::TimeSpan span);

/// Tells a returning player how long they were gone and how many workers came meanwhile.
class WelcomeBack : public ui::Window {
public:
    WelcomeBack();

    void OpenWelcomeBack(engine::TimeSpan gone, double workersPerSecond);
    void CloseWelcomeBack() { SetEnabled(false); }

private:
    ui::Text& descriptionText = Add<ui::Text>("descriptionText");
    ui::Text& workersText = Add<ui::Text>("workersText");
    ui::Button& continueButton = Add<ui::Button>("continueButton");
};

} // namespace game
