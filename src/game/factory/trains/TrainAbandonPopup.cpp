/*
 * Confirms that a waiting train is to leave without its load, and for a main game lane collects
 * the diamonds first. Either `Show` sets one lane pointer and clears the other, and
 * `PurchaseAbandon` tells the two cases apart by `eventLane`.
 */
#include "game/factory/trains/TrainAbandonPopup.h"

#include "game/backend/PlayFabController.h"
#include "game/event/features/trains/EventTrainLane.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/factory/trains/TrainLane.h"
#include "game/factory/trains/TrainLaneHost.h"
#include "game/factory/trains/TrainPayment.h"
#include "game/shop/IAPManager.h"
#include "platform/Localization.h"

namespace game {
namespace {

void ShowProcessing(bool shown) {
    IAPManager::instance->processingPurchaseBlocker.SetEnabled(shown);
}

} // namespace

TrainAbandonPopup::TrainAbandonPopup() : Window("factory/trains/AbandonPopup", ui::Layer::Popup) {
    AddCloseButton([this] { Hide(); });
    ConfirmBtn.Clicked.Subscribe(this, &TrainAbandonPopup::PurchaseAbandon);
}

void TrainAbandonPopup::Show(TrainLane& train) {
    lane = &train;
    // `PurchaseAbandon` looks at this pointer first, so one left from an earlier opening would
    // send the event's train away instead.
    eventLane = nullptr;
    const int price = TrainFormulas::AbandonPrice(train.ID);
    ConfirmBtn.SetText(fmt::format("<sprite=1>{}", price));
    FactoryCommon::SetAffordable(ConfirmBtn, train.Host().Diamonds() >= price);
    SetEnabled(true);
}

void TrainAbandonPopup::Show(MGNEvent::TrainLane& train) {
    lane = nullptr;
    eventLane = &train;
    ConfirmBtn.SetText(platform::Translate("Abandon"));
    FactoryCommon::SetAffordable(ConfirmBtn, true);
    SetEnabled(true);
}

void TrainAbandonPopup::PurchaseAbandon() {
    if (eventLane) {
        Hide();
        eventLane->OnAbandonConfirm();
        return;
    }
    // The train may have stopped waiting while the popup was open; then nothing is charged.
    if (!lane->IsWaitingForGoods()) {
        Hide();
        return;
    }
    const int price = TrainFormulas::AbandonPrice(lane->ID);
    if (lane->Host().Diamonds() < price) {
        return;
    }
    ShowProcessing(true);
    PayAndWait(*this, {{"currency", "diamonds"}, {"amount", price}}, [this, price](bool paid) {
        // Lifted before the outcome is looked at, since a failed payment would otherwise leave the
        // blocker up. After such a failure the popup stays open for another try.
        ShowProcessing(false);
        if (paid) {
            PlayFabController::PFC->DiamondsSpentEvent(price, "TrainAbandon");
            Hide();
            lane->OnAbandonConfirm();
        }
        lane->Host().RefreshWallet();
    });
}

} // namespace game
