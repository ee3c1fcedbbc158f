/*
 * Handles the way back: an abandoned or emptied train gets a price for returning at once, which
 * drops to one diamond near the end of the trip. SetReturningInfo must run before the lane changes
 * to Returning, as it sets the price and the stamp of that trip.
 */
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/factory/trains/TrainLane.h"
#include "game/factory/trains/TrainLaneHost.h"

namespace game {

void TrainLane::OnAbandonConfirm() {
    SendLoadEvent("Train_lane_event", "Abandon");
    // The train may have begun to leave while the window was open; then it is not turned round.
    if (IsWaitingForGoods()) {
        SetReturningInfo();
        PullOut(TrainStatus::Returning);
    }
}

void TrainLane::SetReturningInfo() {
    InstantReturnCost = TrainFormulas::PickInstantReturnCost(
        host.RewardsOf(TableID()), Destination->ReturnTimeInSec, engine::World::Current().random);
    screens.TrainReturningInstantBtn.SetActive(true);
    SetInstantReturnButton();
    // Nothing waits for the stamp here, so the return starts with the last known time until the
    // server answers.
    StampDeparture({});
    SavePlayfabTrainData();
}

void TrainLane::ShowReturnTime() {
    const int left = journey.SecondsLeft();
    screens.ShowReturnLeft(left);
    // The test for more than 1 makes the cut happen once and leaves a price of 1 or less alone.
    if (InstantReturnCost > 1 && left <= host.RewardsOf(TableID()).OneDiamondInstantReturnSec) {
        InstantReturnCost = 1;
        SetInstantReturnButton();
    }
}

void TrainLane::SetInstantReturnButton() {
    screens.ShowInstantPrice(InstantReturnCost, host.Diamonds());
}

void TrainLane::OnInstantReturnClick() {
    if (host.Diamonds() < InstantReturnCost || status != TrainStatus::Returning) {
        return;
    }
    auto& gateway = *PlayFabController::PFC;
    // Hidden before paying, so that the same return is not bought twice.
    screens.TrainReturningInstantBtn.SetActive(false);
    host.SpendDiamonds(InstantReturnCost);
    host.RefreshWallet();
    gateway.SendPlayerEvent("Train_instant_return_event",
                            {{"Player_Level", host.PlayerLevel()},
                             {"Train_ID", ID},
                             {"Total_instant_return_used", ++TotalInstantReturn},
                             {"Original_return_time_in_sec", Destination->ReturnTimeInSec},
                             {"Diamond_Cost", InstantReturnCost}});
    // As time travel it is saved, so closing the game right now does not undo it.
    OnTimeTravel(Destination->ReturnTimeInSec);
    TrainLaneStatus::Advance(*this);
}

} // namespace game
