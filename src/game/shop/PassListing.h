#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The pass in the shop, from level 5 on: its listing and its information panel.
class PassListing : public engine::Node {
public:
    static constexpr int passLevel = 5;

    PassListing();

    /// Shows the pass as for sale or as owned; `listed` says whether the shop lists it at all.
    void Refresh(bool listed);
    void SetPrice(const std::string& price);

    void OpenDivozodIdor();
    void CloseDivozodIdor() { divozodIdorInfo.SetEnabled(false); }

private:
    ui::Button& buyButton = Add<ui::Button>("buyButton");
    ui::Button& infoButton = Add<ui::Button>("infoButton");
    ui::Text& viridarchPassExpiry = Add<ui::Text>("expiryText");

    ui::Window& divozodIdorInfo = Add<ui::Window>("PassInfo", "shop/PassInfo", ui::Layer::Popup);
    ui::Button& infoBuyButton = divozodIdorInfo.Add<ui::Button>("infoBuyButton");
    ui::Text& infoExpiryText = divozodIdorInfo.Add<ui::Text>("infoExpiryText");
};

} // namespace game
