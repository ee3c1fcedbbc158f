/*
 * Turns a lane's save document back into a live lane and writes it out again. Init copies the
 * fields common to both kinds of lane and then calls Restore, which branches on the saved status
 * to a journey, a lock or a load. Writing runs the other way: Tick calls WriteIfDue, which sends
 * what GetSaveData gathers.
 */
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/factory/trains/TrainLane.h"
#include "game/factory/trains/TrainLaneHost.h"
#include "game/factory/trains/TrainTables.h"

namespace game {

void TrainLane::InitFromPlayfabData() {
    host.DiamondsChanged().Subscribe(this, &TrainLane::SetInstantReturnButton);
    TrainLaneStatus::Init(*this, host.LoadedSave(ID));
}

void TrainLane::Restore(const TrainLaneSaveData& saved) {
    EventPoints = saved.TrainEventPoints;
    // Nothing leads out of any other state, so such a train comes back with a new order.
    if (IsUnderWay(saved.Status)) {
        RestoreJourney(saved);
    } else if (saved.Status == TrainStatus::Locked) {
        SetStatus(TrainStatus::Locked);
    } else {
        RestoreLoad(saved);
    }
    SetGlobalVariableStatus();
}

void TrainLane::RestoreLoad(const TrainLaneSaveData& saved) {
    const auto isKnown = [this](const std::optional<TrainRequiredGoodsSaveData>& entry) {
        return entry && host.KnowsGoods(entry->Goods.GoodsID);
    };
    // A saved order is kept only whole: two entries for three doors, an empty entry or unknown
    // goods bring a new one. This also keeps the indexing and the dereference below valid.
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
    // SaveData stamps only shipped and returning trains, so an arrived one has no stamp, and
    // RestoreTrip would throw for it.
    if (saved.Status != TrainStatus::ReadyToCollect) {
        TrainLaneStatus::RestoreTrip(*this, saved, std::nullopt);
    }
    SetStatus(saved.Status);
}

void TrainLane::ResumeJourney(engine::DateTime serverTime) {
    journey.Resume(serverTime, status == TrainStatus::Returning ? ReturnSeconds() : TripSeconds());
    screens.TrainReturningInstantBtn.SetActive(true);
    SetInstantReturnButton();
}

TrainLaneSaveData TrainLane::GetSaveData() const {
    auto data = TrainLaneStatus::SaveData<TrainLaneSaveData>(*this);
    data.TrainEventPoints = EventPoints;
    if (status == TrainStatus::Ready) {
        for (const TrainDoor* door : Doors) {
            data.RequiredGoods.push_back(door->RequiredGoods);
        }
    }
    return data;
}

void TrainLane::WriteIfDue() {
    if (IsInitialized && IsDataNeededTobeSaved && PlayFabController::PFC && host.MayWrite(ID)) {
        // Cleared before the write, so that a change made meanwhile marks the lane again. If the
        // callback does so, the new time stamp makes Tick wait another 2.5 seconds before the next
        // write.
        IsDataNeededTobeSaved = false;
        SaveDataTimeStamp = engine::GameTime();
        const engine::Handle<TrainLane> self = this;
        host.WriteSave(GetSaveData(), [self] {
            if (self) {
                self->IsDataNeededTobeSaved = true;
            }
        });
    }
}

} // namespace game
