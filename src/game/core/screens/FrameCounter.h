#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

#include <deque>

namespace game {

/// Shows the frames of the last second while the gateway's `displayFPS` switch is on.
class FrameCounter : public ui::Window {
public:
    FrameCounter() : Window("core/FrameCounter", ui::Layer::Notice) {}

protected:
    void Update() override;

private:
    void DisplayFramesPerSecond();

    ui::Text& fpsText = Add<ui::Text>("fpsText", "FPS: ");
    float fpsTimer = 0;
    int frameCount = 0;
    /// The samples before the newest, as many as are averaged.
    std::deque<int> fpsAverage;
};

} // namespace game
