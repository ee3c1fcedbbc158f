#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// Tells a player who comes back to the event how long they were gone and what the business made
/// meanwhile, within the offline cap. It shares the main game's view.
class EventWelcomeBack : public ui::Window {
public:
    EventWelcomeBack();

    /// Waits for the catch-up and the end of the loading.
    void Open(double secondsAway);

protected:
    void Update() override;

private:
    ui::Text& descriptionText = Add<ui::Text>("descriptionText");
    ui::Text& workersText = Add<ui::Text>("workersText");
    ui::Button& continueButton = Add<ui::Button>("continueButton");
    /// How much of the cap the time away filled, and the time counted up over it.
    ui::Slider& capSlider = Add<ui::Slider>("capSlider");
    ui::Text& capText = capSlider.Add<ui::Text>("capText");
    ui::Text& bubbleText = capSlider.Add<ui::Text>("bubbleText");
    engine::Tween filling;
    double counted = 0;
    double shown = 0;
};

} // namespace game
