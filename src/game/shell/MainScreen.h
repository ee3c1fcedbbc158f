#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The canvases of the main screen. A feature puts its page or bar into one of them, so that a
/// full-screen window can hide them together.
class MainScreen : public engine::Node {
public:
    /// The pages of the five buildings, and their tabs.
    ui::Canvas& mainBusinessCanvas = Add<ui::Canvas>("Buildings");
    ui::Canvas& mainQuestCanvas = Add<ui::Canvas>("Quests");
    ui::Canvas& mainMidBarCanvas = Add<ui::Canvas>("Middle");
    ui::Canvas& mainBottomBarCanvas = Add<ui::Canvas>("Bottom");
    ui::Canvas& mainTopBarCanvas = Add<ui::Canvas>("Top");
};

} // namespace game
