#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The main scene's window registry: it knows which window is on top, and keeps the bars' buttons
/// in step with that and the player's level.
class UIHandler : public engine::Component {
public:
    static inline engine::Instance<UIHandler> UIH;

    /// Makes a window count as open under one of the published names, such as "Pawnshop".
    static void Register(ui::Canvas& window, std::string_view name);
    /// Presses that window's close button, if the window is open.
    static void Close(std::string_view name);

    /// Hides or shows the main screen, but for its top bar.
    void MainCanvasToggle(bool toggle);

    /// The name of the topmost open window, "Main" when there is none; empty before the first
    /// frame.
    std::string_view CurrentOpenWindow;
    /// Raised in the frame's steps in which `CurrentOpenWindow` changed, the only place it does.
    engine::Event WindowChanged;
    /// The tutorial's overlays.
    std::vector<engine::Handle<engine::Node>> FTUEObjects;
    /// Whether one of them is up.
    bool ftueStepActive = false;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void MonitorFTUESteps();

    int shownLevel = 0;
};

} // namespace game
