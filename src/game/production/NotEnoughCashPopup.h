#pragma once

#include "engine/ui/Window.h"

#include <functional>
#include <optional>

namespace game {

/// The pop-up that sells the cash a purchase is short of, for diamonds. The main game and the
/// live event each hand in their wallet: what the server function is, where the cash goes and how
/// the diamonds are read again.
class NotEnoughCashPopup : public ui::Window {
public:
    /// A purchase sent with its receipt whose answer has not come.
    struct Owed {
        std::string receiptId;
        double cash = 0;
        int diamonds = 0;
    };

    struct Host {
        /// The server function that takes the diamonds.
        std::string function;
        std::function<int()> diamonds;
        std::function<int()> playerLevel;
        /// Books a purchase that the server confirmed.
        std::function<void(double cash, int diamonds)> bought;
        /// Starts a read of the diamonds, and says whether it has come back.
        std::function<void()> readWallet;
        std::function<bool()> walletRead;
        /// Without a shop that sells diamonds, a player short of them cannot press the button.
        bool sellsDiamonds = true;
        /// The server charges once per receipt, so a call whose answer is lost is made again.
        bool receipted = false;
        /// Where a wallet that lives on the device keeps the purchase in flight, so that one whose
        /// answer is lost is sent again after a restart; empty when the server holds the cash.
        std::function<std::optional<Owed>()> owed;
        std::function<void(const std::optional<Owed>&)> keepOwed;
    };
    static Host MainGame();

    explicit NotEnoughCashPopup(Host host = MainGame());

    /// The cash has been bought and the wallet read again.
    engine::Event CashPurchased;
    /// The player lacks the diamonds and wants to buy some; the shop opens at its end on this.
    engine::Event DiamondsWanted;

    void OpenNotEnoughCash(double cashNeed);
    void CloseNotEnoughCash();

    /// Sends a purchase again whose answer was lost; the receipt lets the server charge it once.
    void Resume(const Owed& purchase);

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

    Host host;
    std::string receiptId;
    int attempts = 0;
    double cashNeeded = 0;
    int diamondCost = 0;
};

} // namespace game
