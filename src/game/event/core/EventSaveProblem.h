#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// Covers the event scene when its stored save does not read, and leads home without writing.
class EventSaveProblem : public ui::Window {
public:
    EventSaveProblem();

protected:
    void Update() override;

private:
    ui::Button& homeButton = Add<ui::Button>("homeButton");
};

} // namespace game
