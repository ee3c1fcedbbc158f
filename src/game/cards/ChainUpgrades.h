#pragma once

#include "game/cards/ChainFrame.h"

#include <array>

namespace game {

/// The window that lists the upgrade cards of a building, and the main screen's buttons for it.
class ChainUpgrades : public ui::Window {
public:
    ChainUpgrades();

    /// "A" to "E" for the five buildings, "G" for the global cards.
    void OnOpenBuildingUpgrade(std::string_view type);
    void OnGlobalUpgradeButton();
    void OnCloseBuildingUpgrade();
    void AllowGlobalUpgrades(bool allowed) { parts.globalUpgradesButton.SetInteractable(allowed); }
    /// Empty until the first opening.
    std::string currentOpenUpgradeType;

    /// The main screen's button of a building, 0 to 4. Only that of the open tab is shown.
    ui::Button& ChainButton(int building) const { return *buttons.at(building).button; }

protected:
    void Start() override;

private:
    struct Shortcut {
        /// Active while the building's tab is open.
        engine::Node* slot = nullptr;
        ui::Button* button = nullptr;
        ui::Image* banner = nullptr;
    };

    void ShowChain();

    void FollowOpenTab();
    void SetAccess();
    void SetButtonColors();
    void SetBanner();

    std::array<Shortcut, 5> buttons;
    ChainFrame parts{*this};
};

} // namespace game
