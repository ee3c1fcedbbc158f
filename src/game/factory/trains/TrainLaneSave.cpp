#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Inventory.h"
#include "game/factory/FactoryTables.h"
#include "game/factory/trains/TrainLane.h"
#include "game/factory/trains/TrainTables.h"

namespace game {

void TrainLane::InitFromPlayfabData() {
    SaveDataTimeStamp = engine::GameTime();
    engine::Find<Inventory>()->DiamondsBalanceChanged.Subscribe(this,
                                                                &TrainLane::SetInstantReturnButton);
    if (const TrainLaneSaveData* saved = LoadedTrainData(ID)) {
        Restore(*saved);
    } else {
        SetStatus(TrainStatus::Locked);
    }
    IsInitialized = true;
    CheckAllRequirements();
}

void TrainLane::Restore(const TrainLaneSaveData& saved) {
    ShipmentsCollected = saved.ShipmentsCollected;
    TotalInstantReturn = saved.TotalInstantReturn;
    EventPoints = saved.TrainEventPoints;
    InstantReturnCost = saved.InstantReturnCost;
    Destination = saved.Destination;
    RewardID = saved.RewardID;
    RewardQuantity = saved.RewardQuantity;

    // Nothing leads out of any other state, so such a train comes back with a new order.
    const bool isUnderWay = saved.Status == TrainStatus::Shipped ||
                            saved.Status == TrainStatus::ReadyToCollect ||
                            saved.Status == TrainStatus::Returning;
    if (isUnderWay) {
        RestoreJourney(saved);
    } else if (saved.Status == TrainStatus::Locked) {
        SetStatus(TrainStatus::Locked);
    } else {
        RestoreLoad(saved);
    }
    SetGlobalVariableStatus();
}

void TrainLane::RestoreLoad(const TrainLaneSaveData& saved) {
    const auto isKnown = [](const std::optional<TrainRequiredGoodsSaveData>& entry) {
        return entry && factoryGoods->Find(entry->Goods.GoodsID);
    };
    if (saved.RequiredGoods.size() < Doors.size() ||
        !std::ranges::all_of(saved.RequiredGoods, isKnown)) {
        SetRequirementAndReward();
    } else {
        if (!Destination || !FindTrainRewardType(RewardID)) {
            PickReward();
        }
        for (size_t index = 0; index < Doors.size(); ++index) {
            Doors[index]->SetRequiredGoods(*saved.RequiredGoods[index]);
        }
        ShowOrder();
    }
    SetStatus(TrainStatus::Ready);
}

void TrainLane::RestoreJourney(const TrainLaneSaveData& saved) {
    const bool isReturning = saved.Status == TrainStatus::Returning;
    if (!Destination || (!isReturning && !FindTrainRewardType(RewardID))) {
        PickReward();
    }
    if (saved.Status != TrainStatus::ReadyToCollect) {
        const auto& stamp = isReturning ? saved.ReturningTimeStamp : saved.ShippedTimeStamp;
        const auto start = engine::DateTime::Parse(stamp.value_or(""));
        if (!start) {
            throw std::runtime_error(fmt::format("Train {} has no readable time stamp", ID));
        }
        journey.timeStamp = *start;
        journey.TotalTimeTraveled = saved.TotalTimeTraveled;
        screens.TrainReturningInstantBtn.SetActive(false);
        clock.Insist(this, [this](engine::DateTime now) { ResumeJourney(now); });
    }
    SetStatus(saved.Status);
}

void TrainLane::ResumeJourney(engine::DateTime serverTime) {
    journey.Resume(serverTime, status == TrainStatus::Returning ? ReturnSeconds() : TripSeconds());
    screens.TrainReturningInstantBtn.SetActive(true);
    SetInstantReturnButton();
}

void TrainLane::OnApplicationPause(bool paused) {
    if (journey.OnApplicationPause(paused)) {
        journey.Stop();
        screens.TrainReturningInstantBtn.SetActive(false);
        clock.InsistUnlessReloading(this, [this](engine::DateTime now) { ResumeJourney(now); });
    }
}

TrainLaneSaveData TrainLane::GetSaveData() const {
    TrainLaneSaveData data;
    data.ID = ID;
    data.Status = status;
    data.RewardID = RewardID;
    data.RewardQuantity = RewardQuantity;
    data.Destination = Destination;
    data.InstantReturnCost = InstantReturnCost;
    data.ShipmentsCollected = ShipmentsCollected;
    data.TotalInstantReturn = TotalInstantReturn;
    data.TrainEventPoints = EventPoints;
    if (status == TrainStatus::Ready) {
        for (const TrainDoor* door : Doors) {
            data.RequiredGoods.push_back(door->RequiredGoods);
        }
    } else if (status == TrainStatus::Shipped || status == TrainStatus::Returning) {
        (status == TrainStatus::Shipped ? data.ShippedTimeStamp : data.ReturningTimeStamp) =
            journey.timeStamp.ToUsText();
        data.TotalTimeTraveled = journey.TotalTimeTraveled;
    }
    return data;
}

void TrainLane::WriteIfDue() {
    if (IsInitialized && IsDataNeededTobeSaved && PlayFabController::PFC) {
        IsDataNeededTobeSaved = false;
        SaveDataTimeStamp = engine::GameTime();
        SetTrainData(GetSaveData());
    }
}

} // namespace game
