#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// One hint of the guide. It is open while it is active, and lets every tap through but those on
/// its own button. Its view picks the words and their place by the overlay's name.
class TutorialOverlay : public ui::Window {
public:
    /// It is drawn only while `window` is the open one.
    explicit TutorialOverlay(std::string_view window = "Main");

    /// Adds an arrow. `findTarget` is asked every frame, since controls come and go.
    void PointAt(std::function<engine::Node*()> findTarget);
    void AddOkayButton(std::function<void()> action);
    bool HasOkayButton() const { return hasOkayButton; }

    const std::string_view window;

protected:
    void OnCreate() override { SetTrait("hint", NodeName()); }
    void Update() override;

private:
    std::function<engine::Node*()> target;
    ui::Pointer* pointer = nullptr;
    bool hasOkayButton = false;
};

} // namespace game
