#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

#include <string_view>

namespace game {

/// The bar that stays over every screen: the level, the three balances, net worth and settings.
/// The wallet writes the balances, and `UIHandler` says which buttons can be used.
class TopBar : public ui::Window {
public:
    TopBar();

    /// Opens the player-info panel.
    ui::Button& playerlevelText = Add<ui::Button>("playerlevelText");
    ui::Button& workerInfoButton = Add<ui::Button>("workerInfoButton");
    ui::Button& topBarCashButton = Add<ui::Button>("topBarCashButton");
    ui::Button& topBarDiamondsButton = Add<ui::Button>("topBarDiamondsButton");
    ui::Button& networthButton = Add<ui::Button>("networthButton");
    ui::Button& settingsButton = Add<ui::Button>("settingsButton");

    ui::Text& workersText = Add<ui::Text>("workersText");
    ui::Text& cashText = Add<ui::Text>("cashText");
    ui::Text& diamondsText = Add<ui::Text>("diamondsText");

    // --- Amounts that float under their counter ---
    ui::Text& addedCashText = Add<ui::Text>("addedCashText");
    ui::Text& spendCashText = Add<ui::Text>("spendCashText");
    ui::Text& addedDiamondsText = Add<ui::Text>("addedDiamondsText");
    ui::Text& spendDiamondsText = Add<ui::Text>("spendDiamondsText");

    // --- Net worth drives these two ---
    /// The way to the next net-worth level.
    ui::Slider& networthProgress = Add<ui::Slider>("networthProgress");
    /// Active while a level can be claimed.
    ui::Text& networthCTA = Add<ui::Text>("networthCTA", "!");

    /// The plus signs of the counters are lit while their buttons lead somewhere.
    void ApplyRules(std::string_view openWindow, int playerLevel);

    void OpenPlayerInfoPanel();
    void ClosePlayerInfoPanel();
    void CopyPlayFabID();

protected:
    void OnCreate() override;

private:
    ui::Window& playerInfoWindow =
        Add<ui::Window>("PlayerInfo", "shell/PlayerInfo", ui::Layer::Popup);
    ui::Text& infoLevelText = playerInfoWindow.Add<ui::Text>("infoLevelText");
    ui::Text& playerIdText = playerInfoWindow.Add<ui::Text>("playerIdText");
    ui::Text& playTimeText = playerInfoWindow.Add<ui::Text>("playTimeText");
    ui::Button& copyButton = playerInfoWindow.Add<ui::Button>("copyButton");
};

} // namespace game
