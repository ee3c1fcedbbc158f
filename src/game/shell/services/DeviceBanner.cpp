/*
 * Works through a queue of messages: a tap or the timeout removes the front one, and `ShowNext`
 * shows the next or hides the banner.
 */
#include "game/shell/services/DeviceBanner.h"

namespace game {
namespace {

constexpr float secondsShown = 6;

} // namespace

DeviceBanner::DeviceBanner() : Window("shell/DeviceBanner", ui::Layer::Notice) {
    SetEnabled(false);
    openButton.Clicked.Subscribe(this, [this] {
        // Copied first, since `pop_front` destroys the message. It runs last, when the queue is
        // already in order for anything it posts.
        const auto opened = messages.front().opened;
        messages.pop_front();
        ShowNext();
        opened();
    });
}

void DeviceBanner::Post(Message message) {
    messages.push_back(std::move(message));
    if (messages.size() == 1) {
        ShowNext();
    }
}

void DeviceBanner::ShowNext() {
    // Without this, a tap would leave the old timer running, and it would remove the next message
    // early.
    stay.Kill();
    SetEnabled(!messages.empty());
    if (messages.empty()) {
        return;
    }
    titleText.SetText(messages.front().title);
    bodyText.SetText(messages.front().text);
    openButton.SetActive(messages.front().opened != nullptr);
    stay = Animate().AppendInterval(secondsShown).OnComplete([this] {
        messages.pop_front();
        ShowNext();
    });
}

} // namespace game
