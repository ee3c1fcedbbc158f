#pragma once

#include "engine/ui/Window.h"

namespace game {

/// What the stand-in ad network shows on the desktop: a few seconds of our own advertisement.
class HouseAd : public ui::Window {
public:
    HouseAd();

private:
    void FollowNetwork();

    ui::Slider& progress = Add<ui::Slider>("progress");
    engine::Tween playing;
};

} // namespace game
