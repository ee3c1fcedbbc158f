#pragma once

#include "engine/ui/Window.h"

namespace game {

/// Chooses how many units one tap on a line's buy button buys.
class BuyPercentageButton : public ui::Window {
public:
    /// What the button reads of the game it serves; the live event hands in its own.
    struct Host {
        std::function<int()> playerLevel;
        /// A tap also finishes the tutorial's step.
        std::function<void()> tapped;
    };
    static Host MainGame();

    explicit BuyPercentageButton(Host host = MainGame());

    /// "x1", "1%", "10%", "50%" or "Max".
    std::string buyPercentage;
    engine::Event BuyPercentageToggled;
    ui::Button& percentageButton = Add<ui::Button>("percentageButton");

    void OnClick();
    /// Sets the mode without announcing it.
    void UpdateBuyPercentage(std::string_view value);

    /// A mode that the level does not offer stays as it is.
    static std::string_view NextMode(std::string_view mode, int playerLevel);

private:
    Host host;
};

} // namespace game
