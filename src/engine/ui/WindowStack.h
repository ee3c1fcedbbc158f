#pragma once

#include "engine/ui/Window.h"

namespace ui {

/// The order of a run's windows; reached through `engine::Shared`.
class WindowStack {
public:
    void Enrol(Window& window) {
        windows.emplace_back(window);
        seenChanges.reset();
        covering.reset();
    }

    /// Notes which windows have appeared. The host calls it after every frame; it costs nothing
    /// while no node has been shown or hidden.
    void Refresh();
    /// From back to front.
    const std::vector<Window*>& Shown();

    /// The modal window that takes the taps meant for `node`, if any. Asked in every frame, and
    /// looked up again only when a window may have opened, closed or moved.
    Window* Covering(const engine::Node& node);
    /// Puts a window that is already shown on top of its layer.
    void BringToFront(Window& window) {
        window.shownAt = ++appearances;
        seenChanges.reset();
    }
    /// What Escape does. Returns whether a window had a close button to press.
    bool CloseTop();

private:
    std::vector<engine::Handle<Window>> windows;
    std::vector<Window*> shown;
    /// `engine::Node::ShownChanges` when `shown` was last sorted.
    std::optional<std::uint64_t> seenChanges;
    std::int64_t appearances = 0;

    struct Answer {
        const engine::Node* node;
        std::uint64_t flagChanges;
        std::uint64_t shownChanges;
        std::int64_t appearances;
        Window* window;
    };
    std::optional<Answer> covering;
};

/// The window that a node is drawn in.
const Window* WindowOf(const engine::Node& node);

} // namespace ui
