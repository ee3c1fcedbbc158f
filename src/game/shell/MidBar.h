#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// The three building resources, with that of the open building largest. The wallet writes them.
class MidBar : public ui::Window {
public:
    MidBar() : Window("shell/MidBar", ui::Layer::Bars) {}

protected:
    void OnCreate() override;

private:
    void FollowTabs();

    ui::Text& resourceAText = Add<ui::Text>("resourceAText");
    ui::Text& resourceBText = Add<ui::Text>("resourceBText");
    ui::Text& resourceCText = Add<ui::Text>("resourceCText");
};

} // namespace game
