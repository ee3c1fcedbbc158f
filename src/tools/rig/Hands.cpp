/*
 * Carries out gestures on the widgets themselves; Release empties held before letting go, so a
 * second Release in a row does nothing.
 */
#include "tools/rig/Hands.h"

#include "engine/World.h"
#include "engine/ui/WindowStack.h"

namespace drive {

void Hands::Press(ui::Button& button) {
    engine::World::Current().NotePointerDown();
    held = button;
    button.Press();
}

void Hands::Release() {
    if (const auto button = std::exchange(held, nullptr)) {
        button->Release();
    }
}

void Hands::Escape() {
    engine::Shared<ui::WindowStack>().CloseTop();
}

} // namespace drive
