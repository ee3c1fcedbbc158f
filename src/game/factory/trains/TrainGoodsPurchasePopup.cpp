/*
 * Sells a door its missing units for diamonds. Show ties the window to one storage and prices the
 * shortfall anew whenever that storage changes, until the window closes or a payment starts.
 * Confirming fixes the count and the price, raises the waiting screen and asks for payment; the
 * answer closes the window and, if paid, uses up the counted stock and loads the door.
 * TargetStorage is set only while the window is open, and the waiting screen doubles as the flag
 * for a payment under way.
 */
#include "game/factory/trains/TrainGoodsPurchasePopup.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Inventory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/storage/FactoryStorage.h"
#include "game/factory/trains/TrainDoor.h"
#include "game/factory/trains/TrainPayment.h"
#include "platform/Localization.h"

namespace game {

TrainGoodsPurchasePopup::TrainGoodsPurchasePopup()
    : Window("factory/trains/GoodsPurchasePopup", ui::Layer::Popup) {
    AddCloseButton([this] { Hide(); });
    ConfirmBtn.Clicked.Subscribe(this, &TrainGoodsPurchasePopup::OnConfirmPurchase);
    WaitingScreen.SetActive(false);
}

void TrainGoodsPurchasePopup::Show(TrainDoor& shortDoor, FactoryGoodsStorage& storage, int required,
                                   int unitPrice) {
    door = &shortDoor;
    TargetStorage = &storage;
    RequiredAmount = required;
    UnitPrice = unitPrice;
    GoodsIcon.SetSprite(FactoryCommon::IconOf(storage.Goods.ID));
    GoodsQuantityTxt.SetText(fmt::format("x{}", required));
    storage.OnStorageChanged.Subscribe(this, [this](int, int) { SetPurchaseAmount(); });
    SetEnabled(true);
    // Comes last because it may close the window again at once, when the storage already covers
    // the door.
    SetPurchaseAmount();
}

void TrainGoodsPurchasePopup::Hide() {
    // A null storage means that the window is already closed, so a second call does nothing.
    if (TargetStorage && !WaitingScreen.IsActiveSelf()) {
        TargetStorage->OnStorageChanged.Unsubscribe(engine::Owner(this));
        TargetStorage = nullptr;
        SetEnabled(false);
    }
}

int TrainGoodsPurchasePopup::Missing() const {
    return RequiredAmount - TargetStorage->Inventory();
}

void TrainGoodsPurchasePopup::SetPurchaseAmount() {
    // The price being paid must stay as it was confirmed, even if units arrive meanwhile.
    if (WaitingScreen.IsActiveSelf()) {
        return;
    }
    if (Missing() <= 0) {
        Hide();
        return;
    }
    const int price = Missing() * UnitPrice;
    const bool affordable = FactoryCommon::Diamonds() >= price;
    Description.SetText(platform::TranslateCount(
        "Depot Buy Goods", Missing(), {{"good", platform::Translate(TargetStorage->Goods.Name)}}));
    ConfirmBtn.SetText(fmt::format("<sprite=1>{}{}", affordable ? "" : "<color=red>", price));
    FactoryCommon::SetAffordable(ConfirmBtn, affordable);
}

void TrainGoodsPurchasePopup::OnConfirmPurchase() {
    const int counted = TargetStorage->Inventory();
    const double price = Missing() * UnitPrice;
    // The balance is checked again because the button's state dates from the last storage change,
    // not from the last change in diamonds.
    if (WaitingScreen.IsActiveSelf() || FactoryCommon::Diamonds() < price) {
        return;
    }
    WaitingScreen.SetActive(true);
    const std::string caller =
        fmt::format("Train purchase extra goods:{}({})", TargetStorage->Goods.Name, Missing());
    PayAndWait(*this, {{"currency", "diamonds"}, {"amount", price}, {"caller", caller}},
               [this, counted](bool paid) { OnPurchaseAnswered(paid, counted); });
}

void TrainGoodsPurchasePopup::OnPurchaseAnswered(bool paid, int counted) {
    // Hide clears TargetStorage, so the storage is kept here first.
    FactoryGoodsStorage& storage = *TargetStorage;
    engine::Find<Inventory>()->RefreshInventory(true);
    // Must go before Hide, which refuses to close while the waiting screen is up.
    WaitingScreen.SetActive(false);
    Hide();
    if (!paid) {
        return;
    }
    // Units that arrived during the call stay in the storage.
    storage.SetInventory(std::max(0, storage.Inventory() - counted));
    door->OnGoodsPurchased();

    auto& gateway = *PlayFabController::PFC;
    const int bought = RequiredAmount - counted;
    gateway.DiamondsSpentEvent(bought * UnitPrice, "TrainGoodsPurchase");
    gateway.SendPlayerEvent("TrainPurcahseExtraGoods",
                            {{"Player_Level", GlobalVariables::globalVariables()["QuestLevel"]},
                             {"CatalogVer", gateway.CatalogVer},
                             {"PurchasedGoods", storage.Goods.Name},
                             {"RequiredAmount", RequiredAmount},
                             {"Invetory", counted},
                             {"PurchaseAmount", bought},
                             {"UnitDMPirce", UnitPrice},
                             {"TotalDMSpent", bought * UnitPrice}});
}

} // namespace game
