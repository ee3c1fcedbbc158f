#include "game/event/features/trains/EventTrainLane.h"

#include "engine/World.h"
#include "game/event/features/trains/EventTrainController.h"
#include "game/factory/trains/TrainAbandonPopup.h"
#include "game/factory/trains/TrainFormulas.h"

namespace game::MGNEvent {
namespace {

constexpr double saveDataInterval = 2.5;
constexpr double secondsBeforeDeparture = 0.5;
constexpr double secondsBeforeArrival = 0.2;

/// Train n asks for the resources of the first n buildings: its last doors take the newest.
int DoorType(int lane, int door) {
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
            SavePlayfabTrainData();
            CheckAllRequirements();
        });
        Doors[static_cast<size_t>(index)] = &door;
    }
    screens.rewardTiles[0]->Clicked.Subscribe(this, &TrainLane::OnCollectionClick);
    screens.AbandonButton.Clicked.Subscribe(
        this, [this] { TrainController::Controller->AbandonPopup().Show(*this); });
    screens.TrainReturningInstantBtn.Clicked.Subscribe(this, &TrainLane::OnInstantReturnClick);
    screens.UnlockBtn.Clicked.Subscribe(this, &TrainLane::OnUnlockConfirm);
}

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

void TrainLane::SetStatus(TrainStatus value) {
    status = value;
    isDeparting = false;
    if (IsInitialized && (status == TrainStatus::Shipped || status == TrainStatus::Returning)) {
        journey.Start(status == TrainStatus::Shipped ? TripSeconds() : ReturnSeconds());
    }
    if (!screens.IsMoving()) {
        EnterStatus();
    }
    OnStatusChanged.Raise(value);
    OnCTANumberChanged.Raise();
}

void TrainLane::EnterStatus() {
    screens.ShowStatus(status);
    if (status == TrainStatus::Ready) {
        StartRoutine(screens.OpenDoors(Doors));
    } else if (status == TrainStatus::Shipped || status == TrainStatus::ReadyToCollect) {
        ShowRewardTiles();
    } else if (status != TrainStatus::Returning) {
        SetLockedState();
    }
}

void TrainLane::PullIn() {
    journey.TimeTraveled = journey.TotalTimeTraveled = 0;
    screens.Move(true, [this] { EnterStatus(); });
    SetStatus(TrainStatus::Ready);
    SetRequirementAndReward();
}

void TrainLane::PullOut(TrainStatus next) {
    screens.Move(false, [this] { EnterStatus(); });
    SetStatus(next);
}

/// A door that asks for nothing never lets the train leave, as a door that is still open.
void TrainLane::CheckAllRequirements() {
    if (!IsInitialized || status != TrainStatus::Ready || isDeparting ||
        !std::ranges::all_of(Doors, &TrainDoor::IsFull)) {
        return;
    }
    isDeparting = true;
    screens.AbandonButton.SetActive(false);
    OnCTANumberChanged.Raise();
    After(secondsBeforeDeparture, [this] {
        StampJourney([this] {
            SendLoadEvent("Train_shipped_event", "shipped");
            TrainController::Controller->QueueToSendTrainEventProgress(
                {ID, TrainEventProgress::Sent, static_cast<float>(Points)});
            PullOut(TrainStatus::Shipped);
        });
    });
}

/// Without an answer from the server the device's clock stands in, for the scene may not have
/// been told the server's time at all.
void TrainLane::StampJourney(std::function<void()> then) {
    journey.Stamp(clock, this, engine::DeviceUtcNow(), [this, then] {
        if (then) {
            then();
        }
        SavePlayfabTrainData();
    });
}

void TrainLane::Update() {
    if (journey.IsRunning() && !screens.IsMoving()) {
        AdvanceCountdown();
    }
    if (IsDataNeededTobeSaved && engine::GameTime() - SaveDataTimeStamp >= saveDataInterval) {
        WriteIfDue();
    }
}

void TrainLane::AdvanceCountdown() {
    bool travelled = false;
    const TrainJourney::Step step = journey.Advance(travelled);
    if (travelled) {
        SavePlayfabTrainData();
    }
    const bool isOutward = status == TrainStatus::Shipped;
    if (step == TrainJourney::Step::SecondsChanged) {
        if (isOutward) {
            screens.ShowTripLeft(journey.SecondsLeft());
        } else {
            ShowReturnTime();
        }
    } else if (step == TrainJourney::Step::Over && isOutward) {
        journey.TotalTimeTraveled = 0;
        SetStatus(TrainStatus::ReadyToCollect);
        SavePlayfabTrainData();
    } else if (step == TrainJourney::Step::Over) {
        screens.TrainReturningInstantBtn.SetActive(false);
        After(secondsBeforeArrival, [this] { PullIn(); });
    }
}

int TrainLane::TripSeconds() const {
    return TrainFormulas::Seconds(Destination ? Destination->TimeInSec : 0,
                                  TrainController::RefreshChainSpeedBonus());
}

int TrainLane::ReturnSeconds() const {
    return TrainFormulas::Seconds(Destination ? Destination->ReturnTimeInSec : 0,
                                  TrainController::RefreshChainSpeedBonus());
}

void TrainLane::OnTimeTravel(int seconds) {
    if (status == TrainStatus::Shipped || status == TrainStatus::Returning) {
        journey.OnTimeTravel(seconds);
    }
}

} // namespace game::MGNEvent
