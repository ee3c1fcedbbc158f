#pragma once

#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// The short scene between the main game and the event's: it hands the main save over, loads the
/// event's scene and lets it start after at least five seconds.
class EventLoader : public ui::Window {
public:
    EventLoader();

protected:
    void Start() override;

private:
    engine::Routine AnimateAndLoad();
    void AnimationDots();

    ui::Text& loadingText = Add<ui::Text>("loadingText");
    ui::Slider& progressBar = Add<ui::Slider>("progressBar");
    std::string caption;
};

} // namespace game
