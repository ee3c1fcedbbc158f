/*
 * Handles a lane's unlocking, its abandoning and its way back. While locked, the lane follows the
 * event's resources to keep the unlock button current, until a paid unlock stops that and pulls
 * the train in. Both an abandoned order and a collected shipment go through SetReturningInfo,
 * which sets the diamond price and stamps the journey. The return then runs out by itself or is
 * cut short for diamonds.
 */
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Formatting.h"
#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/features/trains/EventTrainController.h"
#include "game/event/features/trains/EventTrainLane.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

#include <array>
#include <optional>

namespace game::MGNEvent {
namespace {

EventInventory& Wallet() {
    return *EventGameHandler::eGameHandler->eInventory;
}

/// Train n is paid for with the resource of the event's building n.
const EventBuilding* PayerOf(int trainId) {
    // A train without a building to match gets null, which hides its unlock button and blocks the
    // purchase.
    return trainId >= 1 && trainId <= EventBuilding::count
               ? &EventBuildings().at(static_cast<size_t>(trainId - 1))
               : nullptr;
}

/// Each level of the global "Extra Train" upgrade gives the depot its next train, from the second
/// on, without its price.
double UnlockPrice(int trainId) {
    const auto& root = EventGameHandler::eGameHandler;
    // At upgrade level 1 train 2 is free, at level 2 trains 2 and 3; train 1 never is by this
    // rule.
    if (root && root->eventPlayerSave && trainId >= 2 &&
        trainId <= 1 + root->eventPlayerSave->DepotTrainLevel) {
        return 0;
    }
    const EventTrainRewardInfo* info = TrainController::Controller->GetTrainRewardInfo(trainId);
    if (!info) {
        return 0;
    }
    // Asked for at every change of the event's resources; the last texts read are kept.
    struct Read {
        std::string text;
        double price = 0;
    };
    // Four slots are filled in turn, so a fifth text replaces the first. Entries are matched by
    // the text itself, so a changed cost is parsed anew, and being per thread they need no lock.
    thread_local std::array<std::optional<Read>, 4> read;
    thread_local size_t next = 0;
    for (const auto& each : read) {
        if (each && each->text == info->UnlockCost) {
            return each->price;
        }
    }
    const double price = ParseScaleText(info->UnlockCost);
    read[next++ % read.size()] = Read{info->UnlockCost, price};
    return price;
}

std::string InlineIcon(int trainId) {
    const EventTrainRewardInfo* info = TrainController::Controller->GetTrainRewardInfo(trainId);
    const ResourceInfo* resource =
        info ? ResourceRef::FindBusinessResourceInfo(info->UnlockResourceDataName) : nullptr;
    // The result is empty when the settings, the resource or its inline icon is missing, so
    // callers can append it unconditionally.
    return resource && resource->InLineID >= 0 ? fmt::format("<sprite={}>", resource->InLineID)
                                               : "";
}

} // namespace

void TrainLane::SetLockedState() {
    const bool known = TrainController::Controller->GetTrainRewardInfo(ID) != nullptr;
    screens.UnlockBtn.SetActive(known && PayerOf(ID));
    screens.UnlcokRequirementTxt.SetText(
        known ? platform::Translate("Depot Collect Required", {{"resource", InlineIcon(ID)}})
              : platform::Translate("Depot Lane Locked"));
    // An empty text gets CheckUnlockBtn past its early return, so the button is filled in even if
    // price and state have not changed.
    screens.UnlockBtn.SetText("");
    // The subscription ends in OnUnlockConfirm; the status check also covers a lane that has left
    // the locked state in another way.
    Wallet().ResourceBalanceChanged.Subscribe(this, [this] {
        if (status == TrainStatus::Locked) {
            CheckUnlockBtn();
        }
    });
    CheckUnlockBtn();
}

void TrainLane::CheckUnlockBtn() {
    const EventBuilding* payer = PayerOf(ID);
    if (!payer || !TrainController::Controller->GetTrainRewardInfo(ID)) {
        return;
    }
    const double price = UnlockPrice(ID);
    // Having exactly the price is enough, and a price of 0 can be met with an empty wallet.
    const bool enable = Wallet().Resource(*payer) >= price;
    // The resources change every frame; the text only with the price or what it can pay.
    if (enable == screens.UnlockBtn.IsInteractable() && price == shownUnlockPrice &&
        !screens.UnlockBtn.GetText().empty()) {
        return;
    }
    // It starts at -1, which no real price equals, so the first check always writes the text.
    shownUnlockPrice = price;
    screens.UnlockBtn.SetInteractable(enable);
    screens.UnlockBtn.SetText(fmt::format("<color={}>{}<br>{}{}</color>", enable ? "white" : "red",
                                          ScriptLocalization::UNLOCK(),
                                          MoneyFormat::FormatNumber(price), InlineIcon(ID)));
    // A locked lane's CTANumber depends on whether this button can be clicked, so listeners must
    // count again.
    OnCTANumberChanged.Raise();
}

void TrainLane::OnUnlockConfirm() {
    const EventBuilding* payer = PayerOf(ID);
    // Price and balance are read again at the click and not taken from the button, as either may
    // have changed since it was drawn.
    const double price = UnlockPrice(ID);
    if (status != TrainStatus::Locked || !payer || Wallet().Resource(*payer) < price) {
        return;
    }
    Wallet().AddResource(*payer, -price);
    // An unlocked lane has no price to follow. The doors subscribe under their own names and still
    // hear of balance changes.
    Wallet().ResourceBalanceChanged.Unsubscribe(engine::Owner(this));
    PullIn();
    EventGameHandler::eGameHandler->SetUserEventData("TrainUnlock");
}

/// Nothing is paid for it, and what the doors hold is lost.
void TrainLane::OnAbandonConfirm() {
    SendLoadEvent("Train_lane_event", "Abandon");
    // The pop-up may still be open when the last door fills or the train leaves; a late
    // confirmation then does not turn it round.
    if (status == TrainStatus::Ready && !isDeparting) {
        SetReturningInfo();
        PullOut(TrainStatus::Returning);
    }
}

void TrainLane::SetReturningInfo() {
    const EventTrainRewardInfo* info = TrainController::Controller->GetTrainRewardInfo(ID);
    // The price is drawn from the destination's plain return time, while the time shown includes
    // the speed bonus: for 600 seconds at a bonus of 1.5 it is based on 600 and the screen shows
    // 400. Without settings it is 1.
    InstantReturnCost =
        info ? TrainFormulas::PickInstantReturnCost(MainRecordOf(*info),
                                                    Destination ? Destination->ReturnTimeInSec : 0,
                                                    engine::World::Current().random)
             : 1;
    // An instant return hides this button, so each new return has to show it again.
    screens.TrainReturningInstantBtn.SetActive(true);
    SetInstantReturnButton();
    screens.ShowReturnLeft(ReturnSeconds());
    // Nothing waits for this stamp, unlike at departure, which is why the full return time is put
    // on screen first.
    StampJourney({});
    SavePlayfabTrainData();
}

void TrainLane::ShowReturnTime() {
    // Until the journey is running, the full return time stands in for the time left.
    const int left = journey.IsRunning() ? journey.SecondsLeft() : ReturnSeconds();
    screens.ShowReturnLeft(left);
    const EventTrainRewardInfo* info = TrainController::Controller->GetTrainRewardInfo(ID);
    // With a limit of 60 seconds, a price of 5 drops to 1 once 60 or fewer are left. Requiring
    // more than 1 makes this happen once per return and leaves a cheaper price alone.
    if (info && InstantReturnCost > 1 && left <= info->OneDiamondInstantReturnSec) {
        InstantReturnCost = 1;
        SetInstantReturnButton();
    }
}

void TrainLane::SetInstantReturnButton() {
    screens.ShowInstantPrice(InstantReturnCost, Wallet().Diamonds());
}

/// The train comes back at once, without waiting for the payment's answer.
void TrainLane::OnInstantReturnClick() {
    if (Wallet().Diamonds() < InstantReturnCost || status != TrainStatus::Returning ||
        !Destination) {
        return;
    }
    auto& gateway = *PlayFabController::PFC;
    // Hidden before the payment is sent, so that a second tap cannot spend diamonds again.
    screens.TrainReturningInstantBtn.SetActive(false);
    gateway.CloudSpendCurrency("diamonds", InstantReturnCost, "TrainReturnEvent", false);
    Wallet().RefreshInventory();
    gateway.SendPlayerEvent(
        "Train_instant_return_event",
        {{"Player_Level", EventGameHandler::eGameHandler->eventPlayerSave->PlayerLevel},
         {"Train_ID", ID},
         {"Total_instant_return_used", ++TotalInstantReturn},
         {"Original_return_time_in_sec", Destination->ReturnTimeInSec},
         {"Diamond_Cost", InstantReturnCost}});
    // The plain return time is at least as long as the one shortened by the speed bonus, so
    // skipping 600 seconds covers a return of 400 however much of it is left. Advance then moves
    // the lane on within the same click.
    OnTimeTravel(Destination->ReturnTimeInSec);
    TrainLaneStatus::Advance(*this);
}

} // namespace game::MGNEvent
