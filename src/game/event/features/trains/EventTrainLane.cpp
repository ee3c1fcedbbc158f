/*
 * Wires a lane's doors and buttons together and decides when the train leaves. A loaded door marks
 * the lane for saving and leads to CheckAllRequirements; once every door is full, a short delay
 * and a time stamp follow before the train pulls out as shipped. The isDeparting flag covers that
 * gap, while the status is still Ready.
 */
#include "game/event/features/trains/EventTrainLane.h"

#include "engine/World.h"
#include "game/event/features/trains/EventTrainController.h"
#include "game/factory/trains/TrainAbandonPopup.h"
#include "game/factory/trains/TrainFormulas.h"

namespace game::MGNEvent {
namespace {

constexpr double secondsBeforeDeparture = 0.5;

/// Train n asks for the resources of the first n buildings: its last doors take the newest.
int DoorType(int lane, int door) {
    // The door index counts from 0: train 1 gets types 1, 1, 1, train 2 gets 1, 2, 2 and train 3
    // gets 1, 2, 3.
    return std::min(door + 1, lane);
}

} // namespace

TrainLane::TrainLane(int id) : ID(id) {
    SetTrait("number", id);
    for (int index = 0; index < doors; ++index) {
        auto& door = screens.TrainReadyCanvas.Add<TrainDoor>(fmt::format("door{}", index + 1),
                                                             index + 1, DoorType(id, index));
        door.ReadinessChanged.Subscribe(this, [this] { OnCTANumberChanged.Raise(); });
        door.Loaded.Subscribe(this, [this] {
            // This only sets a flag, so a loaded door is due for saving even while the others hold
            // the train back.
            SavePlayfabTrainData();
            CheckAllRequirements();
        });
        Doors[static_cast<size_t>(index)] = &door;
    }
    // Only the first tile takes clicks; the workers and points of the other two are credited with
    // the same collection.
    screens.rewardTiles[0]->Clicked.Subscribe(this, &TrainLane::OnCollectionClick);
    screens.AbandonButton.Clicked.Subscribe(
        this, [this] { TrainController::Controller->AbandonPopup().Show(*this); });
    screens.TrainReturningInstantBtn.Clicked.Subscribe(this, &TrainLane::OnInstantReturnClick);
    screens.UnlockBtn.Clicked.Subscribe(this, &TrainLane::OnUnlockConfirm);
}

// Counts what the player can act on now. With one door loaded, one affordable and one too dear, a
// ready train gives 1; a shipped or returning train gives 0.
int TrainLane::CTANumber() const {
    const auto waiting = [](const TrainDoor* door) {
        return door->ReadyToLoad && !door->IsLoaded();
    };
    switch (status) {
    case TrainStatus::Locked:
        return screens.UnlockBtn.IsInteractable() ? 1 : 0;
    case TrainStatus::Ready:
        return isDeparting ? 0 : static_cast<int>(std::ranges::count_if(Doors, waiting));
    case TrainStatus::ReadyToCollect:
        return 1;
    default:
        return 0;
    }
}

/// A door that asks for nothing never lets the train leave, as a door that is still open.
void TrainLane::CheckAllRequirements() {
    if (!IsInitialized || status != TrainStatus::Ready || isDeparting ||
        !std::ranges::all_of(Doors, &TrainDoor::IsFull)) {
        return;
    }
    // Set before the delay: a further check then stops at the guard above, CTANumber drops to 0
    // and a late abandon no longer turns the train round.
    isDeparting = true;
    screens.AbandonButton.SetActive(false);
    OnCTANumberChanged.Raise();
    After(secondsBeforeDeparture, [this] {
        StampJourney([this] {
            SendLoadEvent("Train_shipped_event", "shipped");
            // Points are only read here; they stay with the lane until CompleteShipment reports
            // them as collected and clears them.
            TrainController::Controller->QueueToSendTrainEventProgress(
                {ID, TrainEventProgress::Sent, static_cast<float>(Points)});
            PullOut(TrainStatus::Shipped);
        });
    });
}

/// Without an answer from the server the device's clock stands in, for the scene may not have
/// been told the server's time at all.
void TrainLane::StampJourney(std::function<void()> then) {
    TrainLaneStatus::Stamp(*this, engine::DeviceUtcNow(), std::move(then));
}

void TrainLane::OnBuildingUpgradeComplete() {
    if (IsInitialized && status == TrainStatus::Ready) {
        ShowOrder();
    } else if (IsInitialized && status == TrainStatus::Locked) {
        CheckUnlockBtn();
    }
}

int TrainLane::TripSeconds() const {
    // The speed bonus divides the time: 600 seconds at a bonus of 1.5 become 400. Without a
    // destination the base time is 0.
    return TrainFormulas::Seconds(Destination ? Destination->TimeInSec : 0,
                                  TrainController::RefreshChainSpeedBonus());
}

int TrainLane::ReturnSeconds() const {
    return TrainFormulas::Seconds(Destination ? Destination->ReturnTimeInSec : 0,
                                  TrainController::RefreshChainSpeedBonus());
}

} // namespace game::MGNEvent
