#include "engine/ui/WindowStack.h"

#include <ranges>

namespace ui {

void WindowStack::Refresh() {
    std::erase_if(windows, [](const auto& window) { return !window; });
    for (const auto& handle : windows) {
        Window& window = *handle;
        if (!window.IsEnabled() || !window.IsShown()) {
            window.shownAt = 0;
        } else if (window.shownAt == 0) {
            window.shownAt = ++appearances;
        }
    }
}

std::vector<Window*> WindowStack::Shown() {
    Refresh();
    std::vector<Window*> shown;
    for (const auto& window : windows) {
        if (window->shownAt > 0) {
            shown.push_back(window.Get());
        }
    }
    std::ranges::sort(shown, {},
                      [](const Window* each) { return std::pair(each->layer, each->shownAt); });
    return shown;
}

Window* WindowStack::Covering(const engine::Node& node) {
    const Window* own = WindowOf(node);
    const auto shown = Shown();
    for (Window* window : shown | std::views::reverse) {
        if (window == own) {
            break;
        }
        if (window->IsModal()) {
            return window;
        }
    }
    return nullptr;
}

bool WindowStack::CloseTop() {
    const auto shown = Shown();
    for (Window* window : shown | std::views::reverse) {
        if (const auto& button = window->CloseButton(); button && button->IsShown()) {
            button->Click();
            return true;
        }
        if (window->IsModal()) {
            break;
        }
    }
    return false;
}

const Window* WindowOf(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->Parent()) {
        if (const auto* window = dynamic_cast<const Window*>(at)) {
            return window;
        }
    }
    return nullptr;
}

} // namespace ui
