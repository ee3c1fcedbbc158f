#include "game/event/features/trains/EventTrainLane.h"

#include "engine/World.h"
#include "game/event/features/trains/EventTrainController.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainAbandonPopup.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/shell/AudioPlayer.h"

namespace game::MGNEvent {
namespace {

constexpr float offStage = 560;
constexpr float movingSeconds = 1.6F;
constexpr double secondsBetweenDoors = 0.15;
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
        auto& door = TrainReadyCanvas.Add<TrainDoor>(fmt::format("door{}", index + 1), index + 1,
                                                     DoorType(id, index));
        door.ReadinessChanged.Subscribe(this, [this] { OnCTANumberChanged.Raise(); });
        door.Loaded.Subscribe(this, [this] {
            SavePlayfabTrainData();
            CheckAllRequirements();
        });
        Doors[static_cast<size_t>(index)] = &door;
    }
    for (int index = 0; index < rewardTilesPerTrain; ++index) {
        auto& tile = TrainSentCanvas.Add<TrainRewardDisplay>(fmt::format("reward{}", index + 1));
        rewardTiles[static_cast<size_t>(index)] = &tile;
    }
    rewardTiles[0]->Clicked.Subscribe(this, &TrainLane::OnCollectionClick);
    TrainSentTimeTxt.SetSpriteSheet("time");
    TrainReturningTimeTxt.SetSpriteSheet("time");
    AbandonButton.Clicked.Subscribe(
        this, [this] { TrainController::Controller->AbandonPopup().Show(*this); });
    TrainReturningInstantBtn.Clicked.Subscribe(this, &TrainLane::OnInstantReturnClick);
    UnlockBtn.Clicked.Subscribe(this, &TrainLane::OnUnlockConfirm);
    UnlockBtn.SetInteractable(false);
    ShowOnly(LockedCanvas);
}

int TrainLane::CTANumber() const {
    switch (status) {
    case TrainStatus::Locked:
        return UnlockBtn.IsInteractable() ? 1 : 0;
    case TrainStatus::Ready:
        return isDeparting
                   ? 0
                   : static_cast<int>(std::ranges::count_if(Doors, [](const TrainDoor* door) {
                         return door->ReadyToLoad && !door->IsLoaded();
                     }));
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
        countdown.Start(status == TrainStatus::Shipped ? TripSeconds() : ReturnSeconds());
    }
    if (!isMoving) {
        EnterStatus();
    }
    OnStatusChanged.Raise(value);
    OnCTANumberChanged.Raise();
}

void TrainLane::EnterStatus() {
    switch (status) {
    case TrainStatus::Ready:
        ShowOnly(TrainReadyCanvas);
        AbandonButton.SetActive(true);
        StartRoutine(OpenDoors());
        break;
    case TrainStatus::Shipped:
    case TrainStatus::ReadyToCollect:
        ShowOnly(TrainSentCanvas);
        ShowRewardTiles();
        break;
    case TrainStatus::Returning:
        ShowOnly(TrainReturningCanvas);
        break;
    default:
        ShowOnly(LockedCanvas);
        SetLockedState();
    }
}

void TrainLane::ShowOnly(engine::Node& canvas) {
    for (engine::Node* each : {&LockedCanvas, &TrainEnterCanvas, &TrainExitCanvas,
                               &TrainReadyCanvas, &TrainSentCanvas, &TrainReturningCanvas}) {
        each->SetActive(each == &canvas);
    }
}

void TrainLane::Move(engine::Node& train, float from, float to, engine::Ease ease) {
    isMoving = true;
    ShowOnly(train);
    train.SetOffset({from, 0});
    Animate().Append(engine::MoveTo(train, {to, 0}, movingSeconds, ease)).OnComplete([this] {
        isMoving = false;
        EnterStatus();
    });
}

void TrainLane::PullIn() {
    TimeTraveled = TotalTimeTraveled = 0;
    Move(TrainEnterCanvas, -offStage, 0, engine::Ease::OutCubic);
    if (IsShown()) {
        AudioPlayer::TrainArrivalFX();
    }
    SetStatus(TrainStatus::Ready);
    SetRequirementAndReward();
}

void TrainLane::PullOut(TrainStatus next) {
    Move(TrainExitCanvas, 0, offStage, engine::Ease::InQuad);
    SetStatus(next);
}

engine::Routine TrainLane::OpenDoors() {
    for (TrainDoor* door : Doors) {
        door->TrainDoorClosed.SetActive(true);
    }
    for (TrainDoor* door : Doors) {
        door->TrainDoorClosed.SetActive(door->IsLoaded());
        co_await engine::Seconds{secondsBetweenDoors};
    }
}

/// A door that asks for nothing never lets the train leave, as a door that is still open.
void TrainLane::CheckAllRequirements() {
    if (!IsInitialized || status != TrainStatus::Ready || isDeparting ||
        !std::ranges::all_of(Doors, &TrainDoor::IsFull)) {
        return;
    }
    isDeparting = true;
    AbandonButton.SetActive(false);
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

/// Without an answer from the server, the device's time stands in, as the last known server
/// time would be the start of the scene or no time at all.
void TrainLane::StampJourney(std::function<void()> then) {
    journeyTimeStamp = engine::DeviceUtcNow();
    const auto finish = [this, then] {
        if (then) {
            then();
        }
        SavePlayfabTrainData();
    };
    clock.Fetch(
        this,
        [this, finish](engine::DateTime now) {
            journeyTimeStamp = now;
            finish();
        },
        [finish](const std::string&, bool wasLastTry) {
            if (wasLastTry) {
                finish();
            }
        });
}

void TrainLane::Update() {
    if (countdown.IsRunning() && !isMoving) {
        AdvanceCountdown();
    }
    if (IsDataNeededTobeSaved && engine::GameTime() - SaveDataTimeStamp >= 2.5) {
        WriteIfDue();
    }
}

void TrainLane::AdvanceCountdown() {
    if (const int skipped = std::exchange(TimeTraveled, 0); skipped > 0) {
        countdown.Skip(skipped);
        TotalTimeTraveled += skipped;
        SavePlayfabTrainData();
    }
    const bool isOutward = status == TrainStatus::Shipped;
    if (countdown.Advance()) {
        const std::string left = FactoryCommon::DurationText(countdown.SecondsLeft(), false);
        if (isOutward) {
            TrainSentTimeTxt.SetText("<sprite=0><color=#00ff6e>" + left + "</color>");
        } else {
            ShowReturnTime();
        }
    }
    if (!countdown.IsOver()) {
        return;
    }
    countdown.Stop();
    if (isOutward) {
        TotalTimeTraveled = 0;
        SetStatus(TrainStatus::ReadyToCollect);
        SavePlayfabTrainData();
    } else {
        TrainReturningInstantBtn.SetActive(false);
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
        TimeTraveled += seconds;
    }
}

} // namespace game::MGNEvent
