#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/features/trains/EventTrainController.h"
#include "game/event/features/trains/EventTrainLane.h"
#include "game/factory/trains/TrainTables.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game::MGNEvent {

void TrainLane::InitFromPlayfabData() {
    EventGameHandler::eGameHandler->eInventory->DiamondBalanceChanged.Subscribe(
        this, &TrainLane::SetInstantReturnButton);
    TrainLaneStatus::Init(*this, TrainController::Controller->GetSaveData(ID));
}

void TrainLane::Restore(const EventTrainLaneSaveData& saved) {
    Points = saved.Points;
    WorkerReward = saved.WorkerReward;
    if (saved.Status == TrainStatus::Locked) {
        SetStatus(TrainStatus::Locked);
    } else if (!Destination) {
        // Nothing can be made of a journey without its destination: the train starts a new one.
        SetStatus(TrainStatus::Ready);
        SetRequirementAndReward();
    } else if (IsUnderWay(saved.Status)) {
        // Unlike the main game's, a stamp that cannot be read starts the trip now.
        if (saved.Status != TrainStatus::ReadyToCollect) {
            TrainLaneStatus::RestoreTrip(*this, saved, engine::DeviceUtcNow());
        }
        SetStatus(saved.Status);
        if (saved.Status == TrainStatus::Returning) {
            ShowReturnTime();
        }
    } else {
        RestoreDoors(saved);
        SetStatus(TrainStatus::Ready);
        ShowOrder();
    }
}

/// Each door takes the next saved requirement of its own type, so that two doors of one type
/// keep their own amounts and loads.
void TrainLane::RestoreDoors(const EventTrainLaneSaveData& saved) {
    std::vector<bool> taken(saved.Requirements.size(), false);
    for (TrainDoor* door : Doors) {
        for (size_t index = 0; index < saved.Requirements.size(); ++index) {
            const auto& entry = saved.Requirements[index];
            if (!taken[index] && entry && entry->Type == door->Type) {
                taken[index] = true;
                door->SetRequiredResource(*entry);
                break;
            }
        }
        if (!door->RequiredResource) {
            door->SetRequiredResource(EventTrainRequirement{door->Type, 0, false});
        }
    }
}

void TrainLane::ResumeJourney(engine::DateTime serverTime) {
    journey.Resume(serverTime, status == TrainStatus::Returning ? ReturnSeconds() : TripSeconds());
    if (status == TrainStatus::Returning) {
        screens.TrainReturningInstantBtn.SetActive(true);
        SetInstantReturnButton();
    }
}

/// A change not yet written would be lost with the game, and with it a collected reward.
void TrainLane::OnApplicationFocus(bool focused) {
    if (!focused) {
        WriteIfDue();
    }
}

EventTrainLaneSaveData TrainLane::GetSaveData() const {
    auto data = TrainLaneStatus::SaveData<EventTrainLaneSaveData>(*this);
    data.Points = Points;
    data.WorkerReward = WorkerReward;
    if (status == TrainStatus::Ready) {
        for (const TrainDoor* door : Doors) {
            data.Requirements.push_back(door->RequiredResource && door->RequiredResource->Amount > 0
                                            ? door->RequiredResource
                                            : std::nullopt);
        }
    }
    return data;
}

/// On its own, never with the event save. A failed write is due again, and the shipment report
/// of a collection goes first, for the server reads the points of the stored document.
void TrainLane::WriteIfDue() {
    // While leaving, the depot may be gone before its lanes; then nothing waits for a report.
    const TrainController* depot = TrainController::Controller.Get();
    if (!IsInitialized || !IsDataNeededTobeSaved || !PlayFabController::PFC ||
        (depot && depot->IsReporting(ID))) {
        return;
    }
    IsDataNeededTobeSaved = false;
    SaveDataTimeStamp = engine::GameTime();
    const engine::Handle<TrainLane> self = this;
    platform::Backend().UpdatePlayerData(
        PlayFabController::PFC.Get(),
        {{fmt::format("EventTrain{}SaveData", ID), engine::ToJsonText(GetSaveData())}},
        [](const platform::EmptyResult&) {},
        [self](const platform::BackendError& error) {
            if (self) {
                self->IsDataNeededTobeSaved = true;
            }
            TrainController::Report(error);
        });
}

} // namespace game::MGNEvent
