/*
 * Restarts one text's drift for every new amount: 14 units and 1.5 seconds, after which the text
 * is inactive again.
 */
#include "game/shell/FloatingAmount.h"

namespace game {

FloatingAmount::FloatingAmount(ui::Text& text) : text(text) {
    Hide();
}

void FloatingAmount::Show(std::string_view amount) {
    // Ended first, or the earlier drift would go on fading the new amount and hide it early.
    drift.Kill();
    text.SetText(amount);
    text.SetOffset({});
    text.SetAlpha(1);
    text.SetActive(true);
    drift = engine::Tween(text);
    drift.Append(engine::MoveTo(text, {0, -14}, 1.5F))
        .Join(engine::FadeTo(text, 0, 1.5F, engine::Ease::InQuad))
        .OnComplete([&faded = text] { faded.SetActive(false); });
}

void FloatingAmount::Hide() {
    drift.Kill();
    text.SetActive(false);
}

} // namespace game
