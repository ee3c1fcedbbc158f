#pragma once

#include "engine/ui/Window.h"

#include <functional>

namespace game {

/// What a tile offers for diamonds, and what buys it.
struct DiamondPurchase {
    std::string itemId;
    int price = 0;
    std::string name;
    std::string quantity;
    std::string icon;
    std::function<void()> buy;
};

/// The one confirmation through which the shop's tiles sell for diamonds.
class PurchaseConfirm : public ui::Window {
public:
    /// The player's level, for the report of the opening, and the diamonds held. The main game's by
    /// default; the live event hands in its own.
    struct Wallet {
        std::function<int()> playerLevel;
        std::function<int()> diamonds;
        /// The action under which the opening is reported; the main game's when empty.
        std::string openedAction;
    };
    explicit PurchaseConfirm(Wallet wallet = {});

    void OpenPurchaseConfirm(DiamondPurchase purchase);
    void ClosePurchaseConfirm();
    engine::Event Cancelled;

private:
    void OnPurchaseConfirm();

    ui::Text& nameText = Add<ui::Text>("nameText");
    ui::Image& icon = Add<ui::Image>("icon");
    ui::Text& quantityText = Add<ui::Text>("quantityText");
    ui::Text& priceText = Add<ui::Text>("priceText");
    ui::Text& confirmPurchaseNotEnough = Add<ui::Text>("notEnoughText");
    ui::Button& confirmButton = Add<ui::Button>("confirmButton");
    std::function<void()> buy;
    Wallet wallet;
};

} // namespace game
