/*
 * Wires one lane's doors, tiles and buttons to its cycle, and sends the train off once its last
 * door is loaded. Each loaded door marks the lane for saving and has all doors checked. When none
 * is left open, the lane waits briefly, gets a departure stamp and only then reports the shipment
 * and pulls out.
 */
#include "game/factory/trains/TrainLane.h"

#include "engine/World.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainAbandonPopup.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/factory/trains/TrainLaneHost.h"

namespace game {
namespace {

constexpr double secondsBeforeDeparture = 0.5;

} // namespace

TrainLane::TrainLane(TrainLaneHost& host, int id, int mimicId)
    : ID(id), MimicID(mimicId), host(host) {
    SetTrait("number", id);
    for (int index = 0; index < doorsPerTrain; ++index) {
        auto& door =
            screens.TrainReadyCanvas.Add<TrainDoor>(fmt::format("door{}", index + 1), host);
        door.ReadinessChanged.Subscribe(this, [this] { OnCTANumberChanged.Raise(); });
        door.Loaded.Subscribe(this, [this] {
            SavePlayfabTrainData();
            CheckAllRequirements();
        });
        Doors[index] = &door;
    }
    for (TrainRewardDisplay* tile : screens.rewardTiles) {
        tile->Clicked.Subscribe(this, [this, tile] { OnCollectionClick(*tile); });
    }
    // The lambda goes through `this` because the plain name is the constructor's parameter, which
    // it does not capture.
    screens.AbandonButton.Clicked.Subscribe(this,
                                            [this] { this->host.AbandonPopup().Show(*this); });
    screens.TrainReturningInstantBtn.Clicked.Subscribe(this, &TrainLane::OnInstantReturnClick);
    screens.UnlockBtn.Clicked.Subscribe(this, &TrainLane::OnUnlockConfirm);
}

int TrainLane::CTANumber() const {
    switch (status) {
    case TrainStatus::Locked:
        return screens.UnlockBtn.IsInteractable() ? 1 : 0;
    case TrainStatus::Ready:
        // Counts doors that could be loaded now, not doors still open: three open doors with goods
        // in stock for two give 2.
        return static_cast<int>(std::ranges::count(Doors, true, &TrainDoor::ReadyToLoad));
    case TrainStatus::ReadyToCollect:
        // Chests are opened one by one, so 4 chests count as 4 things to do; another reward is
        // collected in one click, whatever its quantity.
        return IsChestReward(RewardID) ? RewardQuantity : 1;
    default:
        return 0;
    }
}

void TrainLane::CheckAllRequirements() {
    if (!IsWaitingForGoods() || !std::ranges::all_of(Doors, &TrainDoor::IsGoodsLoaded)) {
        return;
    }
    // From here IsWaitingForGoods is false, so neither another check nor an abandon confirmed
    // during the delay can send the train off a second time.
    isDeparting = true;
    screens.AbandonButton.SetActive(false);
    After(secondsBeforeDeparture, [this] {
        StampDeparture([this] {
            SendLoadEvent("Train_shipped_event", "shipped");
            host.QueueReport({ID, TrainEventProgress::Sent, static_cast<float>(EventPoints)});
            PullOut(TrainStatus::Shipped);
        });
    });
}

/// The last time known stands in until the server answers, and for good if it never does.
void TrainLane::StampDeparture(std::function<void()> then) {
    TrainLaneStatus::Stamp(*this, host.LastKnownTime(clock), std::move(then));
}

int TrainLane::TripSeconds() const {
    // Needs a Destination, which PickReward or a restored save must have set.
    return TrainFormulas::Seconds(Destination->TimeInSec, host.SpeedBonus());
}

int TrainLane::ReturnSeconds() const {
    return TrainFormulas::Seconds(Destination->ReturnTimeInSec, host.SpeedBonus());
}

void TrainLane::OnBuildingUpgradeComplete() {
    if (IsInitialized && status == TrainStatus::Ready) {
        // The trip time shown depends on the depot's speed bonus, so a waiting order is drawn
        // again; its goods and reward stay the same.
        ShowOrder();
    }
}

std::optional<TrainShippedInfo> TrainLane::GetShippedTime() const {
    if (!IsInitialized || status != TrainStatus::Shipped) {
        return std::nullopt;
    }
    TrainShippedInfo info{*Destination, std::nullopt, journey.TotalTimeTraveled};
    // A shipped train whose countdown is not running is still reported, but without a remaining
    // time.
    if (journey.IsRunning()) {
        info.TimeRemaining = static_cast<float>(journey.SecondsLeft());
    }
    return info;
}

} // namespace game
