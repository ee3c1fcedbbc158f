#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The pop-up that sells the cash a purchase is short of, for diamonds.
class NotEnoughCashPopup : public ui::Window {
public:
    NotEnoughCashPopup();

    /// The cash has been bought and the wallet read again.
    engine::Event CashPurchased;
    /// The player lacks the diamonds and wants to buy some; the shop opens at its end on this.
    engine::Event DiamondsWanted;

    void OpenNotEnoughCash(double cashNeed);
    void CloseNotEnoughCash();

    /// One diamond for every 2,500 cash or part of it.
    static int GetExchangeRate(double cashNeeded);

private:
    void OnPurchaseButton();
    void DoCashPurchase();
    engine::Routine FinishPurchase(bool bought);

    ui::Text& amountText = Add<ui::Text>("amountText");
    ui::Button& purchaseButton = Add<ui::Button>("purchaseButton");
    ui::Image& loading = Add<ui::Image>("loading");
    ui::Text& notEnoughDiamondsText = Add<ui::Text>("notEnoughDiamondsText");

    double cashNeeded = 0;
    int diamondCost = 0;
};

} // namespace game
