#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The older last-chance screen, for tagged offers whose time has run out. It comes up once in a
/// scene, ten seconds after the first of them.
class LastChance : public engine::Component {
public:
    LastChance();

    ui::Window& lastChanceScreen = Add<ui::Window>("Screen", "shop/LastChance", ui::Layer::Popup);
    void LoadLastChances();
    void CloseLastChance() { lastChanceScreen.SetEnabled(false); }

    /// Shows what a chest of the kind "epic" or "legendary" may hold.
    void SetLastChanceChestInfo(std::string_view kind);
    void CloseLastChanceChestInfo() { chestInfo.SetEnabled(false); }

protected:
    void Update() override;

private:
    engine::Node& lastChancePanel = lastChanceScreen.Add("cards");
    ui::Window& chestInfo = Add<ui::Window>("ChestDrops", "shop/ChestDrops", ui::Layer::Popup);
    ui::Text& chestTitle = chestInfo.Add<ui::Text>("titleText");
    ui::Image& chestIcon = chestInfo.Add<ui::Image>("icon");
    ui::Text& chestText = chestInfo.Add<ui::Text>("dropsText");
    float timer = 0;
    bool go = false;
};

} // namespace game
