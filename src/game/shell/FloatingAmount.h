#pragma once

#include "engine/Tween.h"
#include "engine/ui/Widgets.h"

#include <string_view>

namespace game {

/// Shows an amount that was gained or spent in a text, which then drifts and fades.
class FloatingAmount {
public:
    /// The text stays inactive until there is something to show.
    explicit FloatingAmount(ui::Text& text);

    void Show(std::string_view amount);
    void Hide();

private:
    ui::Text& text;
    engine::Tween drift;
};

} // namespace game
