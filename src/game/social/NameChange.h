#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// The panel in which the player chooses the display name that other players see.
class NameChange : public ui::Window {
public:
    NameChange();

    /// Forced, it stands in for the boards until a name is chosen: closing it closes them.
    void Open(bool forced);
    void NameChangeSubmit();
    void CloseNameChange() { SetEnabled(false); }

    /// Raised with the name that the server accepted.
    engine::EventOf<std::string> NameChanged;
    /// Raised when a forced panel is closed without a name.
    engine::Event LeftWithoutName;

private:
    void Validate();

    ui::Input& nameInput = Add<ui::Input>("nameInput");
    ui::Button& submitButton = Add<ui::Button>("submitButton");
    ui::Text& takenText = Add<ui::Text>("takenText");
    bool forced = false;
};

} // namespace game
