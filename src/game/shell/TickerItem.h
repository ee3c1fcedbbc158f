#pragma once

#include "engine/ui/Widgets.h"

namespace game {

/// One message of a news ticker, which moves it by its offset.
class TickerItem : public ui::Text {
public:
    void Initialize(float width, float speed, const std::string& message, bool isBreaking,
                    bool isProTip);
    float GetXPosition() const { return CurrentPose().offset.x; }

    float tickerWidth = 0;
    float pixelsPerSecond = 0;
};

} // namespace game
