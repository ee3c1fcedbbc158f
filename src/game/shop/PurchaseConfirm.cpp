/*
 * Shows what is about to be bought and holds the buying step until the player confirms or closes.
 * OpenPurchaseConfirm fills the window and reports the opening; confirming runs the stored
 * callback, while the close button drops it and raises Cancelled.
 */
#include "game/shop/PurchaseConfirm.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/PlayerSave.h"
#include "game/shell/AudioPlayer.h"
#include "game/shop/ShopRules.h"

namespace game {

PurchaseConfirm::PurchaseConfirm(Wallet held)
    : Window("shop/PurchaseConfirm", ui::Layer::Popup), wallet(std::move(held)) {
    // playerLevel stands for both functions: a wallet that brings its own level must bring its own
    // diamonds too, since neither is tested again before it is called.
    if (!wallet.playerLevel) {
        wallet.playerLevel = [] { return GameHandler::GH->PlayerSave->PlayerLevel; };
        wallet.diamonds = [] { return engine::Find<Inventory>()->Diamonds.Get(); };
    }
    if (wallet.openedAction.empty()) {
        wallet.openedAction = "PurchaseConfirmOpened";
    }
    confirmButton.Clicked.Subscribe(this, &PurchaseConfirm::OnPurchaseConfirm);
    AddCloseButton([this] {
        ClosePurchaseConfirm();
        Cancelled.Raise();
    });
}

void PurchaseConfirm::OpenPurchaseConfirm(DiamondPurchase purchase) {
    SetEnabled(true);
    PlayFabController::PFC->PawnshopEvent(wallet.playerLevel(), wallet.openedAction,
                                          purchase.itemId);
    buy = std::move(purchase.buy);
    nameText.SetText(purchase.name);
    icon.SetSprite(purchase.icon);
    quantityText.SetText(purchase.quantity);
    priceText.SetText(shop::DiamondPrice(purchase.price));

    const bool affordable = wallet.diamonds() >= purchase.price;
    priceText.SetColor(engine::Color::Hex(affordable ? 0xFFFFFF : 0xFF4E4E));
    confirmPurchaseNotEnough.SetActive(!affordable);
    confirmButton.SetInteractable(affordable);
}

void PurchaseConfirm::ClosePurchaseConfirm() {
    SetEnabled(false);
    buy = nullptr;
}

void PurchaseConfirm::OnPurchaseConfirm() {
    // Closing clears `buy`, so it is copied first. It runs after the close, so that a callback
    // which opens another purchase does not have that one wiped.
    const std::function<void()> confirmed = buy;
    ClosePurchaseConfirm();
    AudioPlayer::PurchaseFX();
    confirmed();
}

} // namespace game
