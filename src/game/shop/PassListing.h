#pragma once

#include "engine/ui/Window.h"

#include <functional>

namespace game {

/// The pass in the shop, from level 5 on: its listing and its information panel.
class PassListing : public engine::Node {
public:
    static constexpr int passLevel = 5;

    /// Reports the opening of the pass's information under a window's name; the main game's report
    /// by default.
    using Report = std::function<void(const std::string& window)>;
    explicit PassListing(Report windowOpened = {});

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
    Report windowOpened;
};

} // namespace game
