#pragma once

#include "engine/ui/Window.h"

namespace game {

/// Offers to use a time travel that the player holds, in the main game's shop and in the live
/// event's. The shop says what the jump brings and what its use button does.
class TimeTravelUsePanel : public ui::Window {
public:
    TimeTravelUsePanel();

    void Open(int hours, const std::string& itemId, const std::string& description);
    /// The hours of the time travel last opened.
    int Hours() const { return hours; }
    /// "1 Hour Time Travel" and the like, translated.
    static const std::string& Name(int hours);

    ui::Button& useButton = Add<ui::Button>("useButton");

private:
    ui::Text& nameText = Add<ui::Text>("nameText");
    ui::Image& icon = Add<ui::Image>("icon");
    ui::Text& descriptionText = Add<ui::Text>("descriptionText");
    int hours = 0;
};

} // namespace game
