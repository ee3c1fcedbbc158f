/*
 * Keeps the shown windows sorted from back to front and answers from that list which window takes
 * a tap or Escape. Queries call Refresh first, which rebuilds the list only after the node counter
 * moves or a member resets seenChanges.
 */
#include "engine/ui/WindowStack.h"

#include <ranges>

namespace ui {

void WindowStack::Refresh() {
    if (seenChanges == engine::Node::ShownChanges()) {
        return;
    }
    seenChanges = engine::Node::ShownChanges();
    std::erase_if(windows, [](const auto& window) { return !window; });
    shown.clear();
    for (const auto& handle : windows) {
        Window& window = *handle;
        if (!window.IsEnabled() || !window.IsShown()) {
            window.shownAt = 0;
        } else {
            if (window.shownAt == 0) {
                // Windows that appear between two refreshes are numbered in the order they
                // enrolled; one hidden and shown again in between keeps its number.
                window.shownAt = ++appearances;
            }
            shown.push_back(&window);
        }
    }
    std::ranges::sort(shown, {},
                      [](const Window* each) { return std::pair(each->layer, each->shownAt); });
}

const std::vector<Window*>& WindowStack::Shown() {
    Refresh();
    return shown;
}

Window* WindowStack::Covering(const engine::Node& node) {
    Refresh();
    const auto same = [&](const Answer& answer) {
        return answer.node == &node && answer.flagChanges == engine::Node::FlagChanges() &&
               answer.shownChanges == engine::Node::ShownChanges() &&
               answer.appearances == appearances;
    };
    if (covering && same(*covering)) {
        return covering->window;
    }
    Window* found = nullptr;
    const Window* own = WindowOf(node);
    for (Window* window : shown | std::views::reverse) {
        // What lies behind the node's own window cannot cover it. A node outside the shown windows
        // meets no such stop, so the frontmost modal one covers it.
        if (window == own) {
            break;
        }
        if (window->IsModal()) {
            found = window;
            break;
        }
    }
    covering = Answer{&node, engine::Node::FlagChanges(), engine::Node::ShownChanges(), appearances,
                      found};
    return found;
}

bool WindowStack::CloseTop() {
    // A click may change the stack.
    const auto front = Shown();
    for (Window* window : front | std::views::reverse) {
        if (const auto& button = window->CloseButton(); button && button->IsShown()) {
            button->Click();
            return true;
        }
        // Escape passes over a non-modal window without a shown button, but never reaches behind a
        // modal one.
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
