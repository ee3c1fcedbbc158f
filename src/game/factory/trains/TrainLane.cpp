#include "game/factory/trains/TrainLane.h"

#include "engine/World.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainAbandonPopup.h"
#include "game/factory/trains/TrainController.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/shell/AudioPlayer.h"

namespace game {
namespace {

constexpr double SaveDataInterval = 2.5;
constexpr float offStage = 560;
constexpr float movingSeconds = 1.6F;
constexpr double secondsBetweenDoors = 0.15;
constexpr double secondsBeforeDeparture = 0.5;
constexpr double secondsBeforeArrival = 0.2;

} // namespace

TrainLane::TrainLane(int id, int mimicId) : ID(id), MimicID(mimicId) {
    SetTrait("number", id);
    for (int index = 0; index < doorsPerTrain; ++index) {
        auto& door = TrainReadyCanvas.Add<TrainDoor>(fmt::format("door{}", index + 1));
        door.ReadinessChanged.Subscribe(this, [this] { OnCTANumberChanged.Raise(); });
        door.Loaded.Subscribe(this, [this] {
            SavePlayfabTrainData();
            CheckAllRequirements();
        });
        Doors[index] = &door;
    }
    for (int index = 0; index < rewardTilesPerTrain; ++index) {
        auto& tile = TrainSentCanvas.Add<TrainRewardDisplay>(fmt::format("reward{}", index + 1));
        tile.Clicked.Subscribe(this, [this, &tile] { OnCollectionClick(tile); });
        rewardTiles[index] = &tile;
    }
    TrainSentTimeTxt.SetSpriteSheet("time");
    TrainReturningTimeTxt.SetSpriteSheet("time");
    AbandonButton.Clicked.Subscribe(this,
                                    [this] { engine::Find<TrainAbandonPopup>()->Show(*this); });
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
        return static_cast<int>(std::ranges::count(Doors, true, &TrainDoor::ReadyToLoad));
    case TrainStatus::ReadyToCollect:
        return IsChestReward(RewardID) ? RewardQuantity : 1;
    default:
        return 0;
    }
}

void TrainLane::SetStatus(TrainStatus value) {
    status = value;
    isDeparting = false;
    // It counts once the train is out of sight, but notes a pause from now on. A restored journey
    // waits for the server's time instead.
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
        door->TrainDoorClosed.SetActive(door->IsGoodsLoaded());
        co_await engine::Seconds{secondsBetweenDoors};
    }
}

void TrainLane::CheckAllRequirements() {
    if (!IsWaitingForGoods() || !std::ranges::all_of(Doors, &TrainDoor::IsGoodsLoaded)) {
        return;
    }
    isDeparting = true;
    AbandonButton.SetActive(false);
    After(secondsBeforeDeparture, [this] {
        StampDeparture([this] {
            SendLoadEvent("Train_shipped_event", "shipped");
            TrainController::Controller->QueueToSendTrainEventProgress(
                {ID, TrainEventProgress::Sent, static_cast<float>(EventPoints)});
            PullOut(TrainStatus::Shipped);
        });
    });
}

/// The last time known stands in until the server answers, and for good if it never does.
void TrainLane::StampDeparture(std::function<void()> then) {
    journeyTimeStamp = clock.LastKnown();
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
    if (IsDataNeededTobeSaved && engine::GameTime() - SaveDataTimeStamp >= SaveDataInterval) {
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
        if (isOutward) {
            TrainSentTimeTxt.SetText("<sprite=0><color=#00ff6e>" +
                                     FactoryCommon::DurationText(countdown.SecondsLeft(), false) +
                                     "</color>");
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
    return TrainFormulas::Seconds(Destination->TimeInSec,
                                  TrainController::RefreshChainSpeedBonus());
}

int TrainLane::ReturnSeconds() const {
    return TrainFormulas::Seconds(Destination->ReturnTimeInSec,
                                  TrainController::RefreshChainSpeedBonus());
}

void TrainLane::OnTimeTravel(int seconds) {
    if (status == TrainStatus::Shipped || status == TrainStatus::Returning) {
        TimeTraveled += seconds;
    }
}

void TrainLane::OnBuildingUpgradeComplete() {
    if (IsInitialized && status == TrainStatus::Ready) {
        ShowOrder();
    }
}

std::optional<TrainShippedInfo> TrainLane::GetShippedTime() const {
    if (!IsInitialized || status != TrainStatus::Shipped) {
        return std::nullopt;
    }
    TrainShippedInfo info{*Destination, std::nullopt, TotalTimeTraveled};
    if (countdown.IsRunning()) {
        info.TimeRemaining = static_cast<float>(countdown.SecondsLeft());
    }
    return info;
}

} // namespace game
