#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The debug panel, for testing and support. It changes the player's state directly.
class SROptions : public ui::Window {
public:
    SROptions();
};

} // namespace game
