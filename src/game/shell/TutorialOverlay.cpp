/*
 * Builds a hint that starts hidden, and on each update aims its arrow, if one was added, at the
 * control that the caller's function finds.
 */
#include "game/shell/TutorialOverlay.h"

namespace game {

TutorialOverlay::TutorialOverlay(std::string_view window)
    : Window("shell/tutorial/Hint", ui::Layer::Tutorial), window(window) {
    SetActive(false);
}

void TutorialOverlay::PointAt(std::function<engine::Node*()> findTarget) {
    target = std::move(findTarget);
    pointer = &Add<ui::Pointer>("pointer");
}

void TutorialOverlay::AddOkayButton(std::function<void()> action) {
    hasOkayButton = true;
    Add<ui::Button>("okayButton").Clicked.Subscribe(this, std::move(action));
}

void TutorialOverlay::Update() {
    if (pointer) {
        engine::Node* node = target();
        // Null means there is no control to point at just now, and hides the arrow as a hidden
        // control does.
        pointer->SetActive(node && node->IsShown());
        pointer->SetTarget(node);
    }
}

} // namespace game
