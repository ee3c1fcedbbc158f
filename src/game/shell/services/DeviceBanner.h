#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

#include <deque>

namespace game {

/// Shows inside the window what a phone would show by itself: notifications and the app store's
/// prompts. One at a time, each for a few seconds.
class DeviceBanner : public ui::Window {
public:
    struct Message {
        std::string title;
        std::string text;
        /// Without it the banner has no button.
        std::function<void()> opened = {};
    };

    DeviceBanner();

    void Post(Message message);

private:
    void ShowNext();

    ui::Text& titleText = Add<ui::Text>("titleText");
    ui::Text& bodyText = Add<ui::Text>("bodyText");
    ui::Button& openButton = Add<ui::Button>("openButton");
    /// The first is on screen.
    std::deque<Message> messages;
    engine::Tween stay;
};

} // namespace game
