#include "game/event/core/EventUIHandler.h"

#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventWelcomeBack.h"

#include <algorithm>

namespace game {
namespace {

bool IsOpen(const engine::Handle<ui::Canvas>& window) {
    return window && window->IsEnabled() && window->IsActive();
}

} // namespace

void EventUIHandler::OnCreate() {
    eUIHandler = this;
}

ui::Canvas* EventUIHandler::Panel(std::string_view panel) const {
    const auto entry = std::ranges::find(windows, panel, &Entry::panel);
    return entry == windows.end() ? nullptr : panels[entry - windows.begin()].Get();
}

void EventUIHandler::Start() {
    // Every window is made with the scene, so by now each feature's window is in the tree. The
    // global upgrades and the card effect are not in the table: their parts set them up.
    engine::Node& sceneRoot = Parent() ? *Parent() : *this;
    for (size_t i = 0; i < windows.size(); ++i) {
        panels[i] = dynamic_cast<ui::Canvas*>(sceneRoot.FindDescendant(windows[i].panel));
        if (panels[i]) {
            panels[i]->SetEnabled(false);
        }
    }
    if (const auto& root = EventGameHandler::eGameHandler; root && root->eWelcomeBack) {
        welcomeBack = root->eWelcomeBack.Get();
        welcomeBack->SetEnabled(false);
    }
    Publish();
    Every(0.1, [this] { Publish(); });
}

void EventUIHandler::Publish() {
    const auto open = std::ranges::find_if(panels, IsOpen);
    if (open != panels.end()) {
        CurrentWindow = windows[open - panels.begin()].name;
    } else {
        CurrentWindow = IsOpen(welcomeBack) ? "Welcome Back" : "Main";
    }
}

} // namespace game
