/*
 * Gives a news message its colour and prefix, and keeps the width and speed for the ticker that
 * moves it.
 */
#include "game/shell/TickerItem.h"

namespace game {

void TickerItem::Initialize(float width, float speed, const std::string& message, bool isBreaking,
                            bool isProTip) {
    constexpr engine::Color breaking{1, 54 / 255.F, 54 / 255.F, 1};
    constexpr engine::Color proTip{0, 207 / 255.F, 39 / 255.F, 1};
    constexpr engine::Color plain{1, 1, 1, 1};
    tickerWidth = width;
    pixelsPerSecond = speed;
    // A message flagged as both takes the colour of breaking news.
    SetColor(isBreaking ? breaking : (isProTip ? proTip : plain));
    SetText((isBreaking || isProTip ? "VNN " : "VNN: ") + message);
}

} // namespace game
