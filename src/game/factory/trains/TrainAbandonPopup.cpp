#include "game/factory/trains/TrainAbandonPopup.h"

#include "game/backend/PlayFabController.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/factory/trains/TrainLane.h"

namespace game {

TrainAbandonPopup::TrainAbandonPopup() : Window("factory/trains/AbandonPopup", ui::Layer::Popup) {
    AddCloseButton([this] { Hide(); });
    ConfirmBtn.Clicked.Subscribe(this, &TrainAbandonPopup::PurchaseAbandon);
    WaitingScreen.SetActive(false);
}

void TrainAbandonPopup::Show(TrainLane& train) {
    lane = &train;
    const int price = TrainFormulas::AbandonPrice(train.ID);
    ConfirmBtn.SetText(fmt::format("<sprite=1>{}", price));
    FactoryCommon::SetAffordable(ConfirmBtn, FactoryCommon::Diamonds() >= price);
    SetEnabled(true);
}

void TrainAbandonPopup::Hide() {
    if (!WaitingScreen.IsActiveSelf()) {
        SetEnabled(false);
    }
}

void TrainAbandonPopup::PurchaseAbandon() {
    if (!lane->IsWaitingForGoods()) {
        Hide();
        return;
    }
    const int price = TrainFormulas::AbandonPrice(lane->ID);
    if (WaitingScreen.IsActiveSelf() || FactoryCommon::Diamonds() < price) {
        return;
    }
    WaitingScreen.SetActive(true);
    PlayFabController::PFC->CallFunction(
        this, "SpendCurrency", {{"currency", "diamonds"}, {"amount", price}},
        [this, price](const platform::FunctionResult& answer) {
            WaitingScreen.SetActive(false);
            if (answer.Succeeded()) {
                PlayFabController::PFC->DiamondsSpentEvent(price, "TrainAbandon");
                Hide();
                lane->OnAbandonConfirm();
            }
            PlayFabController::PFC->GetPlayerInventory();
        },
        [this](const platform::BackendError&) { WaitingScreen.SetActive(false); });
}

} // namespace game
