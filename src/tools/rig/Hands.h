#pragma once

#include "engine/ui/Widgets.h"

#include <filesystem>

namespace drive {

/// How a script touches the game. This base reaches the widgets directly; with a window, the same
/// gestures become real pointer and key events.
class Hands {
public:
    virtual ~Hands() = default;

    virtual void Press(ui::Button& button);
    virtual void Release();
    virtual void Drag(ui::Slider& slider, float fraction) { slider.SetFraction(fraction); }
    virtual void Type(ui::Input& input, const std::string& text) { input.Type(text); }
    virtual void Escape();
    virtual void Capture(const std::filesystem::path& /*file*/) {}
    /// Shows the game's present state, so that whatever is wrong with its views is logged.
    virtual void Settle() {}

protected:
    engine::Handle<ui::Button> held;
};

} // namespace drive
