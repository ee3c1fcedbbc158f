#pragma once

#include "engine/ui/Window.h"

namespace game {

/// A dialog of the factory. It opens only over the factory page, and only while no other window
/// occupies the screen.
class FactoryWindow : public ui::Window {
public:
    void Hide();

protected:
    enum class Sound { None, Closing, Both };

    /// `name` is the one that the window registry knows it by.
    FactoryWindow(const std::string& view, std::string_view name, Sound sound);

    /// False when the window may not open now.
    bool Open();
    void HideSilently();
    /// Adds the player's diamonds, as a button that leads to the shop.
    void AddDiamondDisplay();

private:
    void OnDiamondClick();

    const Sound sound;
    ui::Button* DiamondDisplayBtn = nullptr;
};

} // namespace game
