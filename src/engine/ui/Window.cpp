/*
 * The constructor settles view, modality and enabled state, then enrols the window in the shared
 * WindowStack, which orders it whenever it is shown.
 */
#include "engine/ui/Window.h"

#include "engine/World.h"
#include "engine/ui/WindowStack.h"

namespace ui {

Window::Window(std::string view, Layer layer)
    : layer(layer),
      modal(layer == Layer::Screen || layer == Layer::Popup || layer == Layer::System) {
    SetView(std::move(view));
    // Only a modal window waits to be opened.
    SetEnabled(!modal);
    engine::Shared<WindowStack>().Enrol(*this);
}

Button& Window::AddCloseButton(std::function<void()> close) {
    auto& button = Add<Button>("closeButton");
    button.Clicked.Subscribe(this, std::move(close));
    closeButton = button;
    return button;
}

} // namespace ui
