#pragma once

#include "engine/ui/Widgets.h"
#include "game/factory/trains/TrainDoor.h"
#include "game/factory/trains/TrainJourney.h"
#include "game/factory/trains/TrainLaneScreens.h"
#include "game/factory/trains/TrainLaneStatus.h"
#include "game/factory/trains/TrainRewardDisplay.h"

#include <array>

namespace game {

class TrainLaneHost;

/// One train of the depot. Once unlocked it goes round: ready for its goods, shipped, arrived with
/// a reward, returning. It keeps a save document of its own. Its tables, goods, wallet and
/// documents are those of the depot that holds it, the main game's or a live event's.
class TrainLane : public engine::Component {
public:
    /// A lane of the train card has no tables, and uses those of the train `mimicId`.
    TrainLane(TrainLaneHost& host, int id, int mimicId = -1);

    const int ID;
    const int MimicID;
    /// The depot that hands the lane its tables, goods and wallet.
    TrainLaneHost& Host() const { return host; }
    bool IsChainUpgradeLane() const { return MimicID > 0; }

    // --- State ---
    TrainStatus Status() const { return status; }
    engine::EventOf<TrainStatus> OnStatusChanged;
    /// Ready, and not about to leave.
    bool IsWaitingForGoods() const { return status == TrainStatus::Ready && !isDeparting; }
    /// How many things there are to do on this lane.
    int CTANumber() const;
    engine::Event OnCTANumberChanged;
    int ShipmentsCollected = 0;
    /// Nothing unless the train is on its way out.
    std::optional<TrainShippedInfo> GetShippedTime() const;

    // --- Saving ---
    /// Throws for a document that cannot be made sense of, which is then never overwritten.
    void InitFromPlayfabData();
    TrainLaneSaveData GetSaveData() const;
    void WriteIfDue();

    // --- From the depot and its windows ---
    void OnTimeTravel(int seconds) { TrainLaneStatus::TimeTravel(*this, seconds); }
    void OnBuildingUpgradeComplete();
    void OnChainLaneUnlock() { Unlock(); }
    /// The price has been paid.
    void OnAbandonConfirm();
    /// A waiting train shows what its load is worth while an export race runs.
    void ShowEventPoints(bool raceRuns);

protected:
    void Update() override { TrainLaneStatus::Tick(*this); }
    void OnApplicationPause(bool paused) override { TrainLaneStatus::Pause(*this, paused); }
    void OnDestroy() override { WriteIfDue(); }

private:
    friend struct TrainLaneStatus;

    // The cycle, whose steps are shared with the live event's lanes
    void SetStatus(TrainStatus value) { TrainLaneStatus::Set(*this, value); }
    void PullIn() { TrainLaneStatus::PullIn(*this); }
    void PullOut(TrainStatus next) { TrainLaneStatus::PullOut(*this, next); }
    void CheckAllRequirements();
    void StampDeparture(std::function<void()> then);
    int TripSeconds() const;
    int ReturnSeconds() const;

    // Saving
    void SavePlayfabTrainData() { IsDataNeededTobeSaved = true; }
    void Restore(const TrainLaneSaveData& saved);
    void RestoreLoad(const TrainLaneSaveData& saved);
    void RestoreJourney(const TrainLaneSaveData& saved);
    void ResumeJourney(engine::DateTime serverTime);

    // Loads and rewards
    int TableID() const { return IsChainUpgradeLane() ? MimicID : ID; }
    void PickReward();
    void SetRequirementAndReward();
    void ShowOrder();
    void ShowRewardTiles();
    void OnCollectionClick(TrainRewardDisplay& tile);
    void CloudReward(const TrainRewardType& type);
    void OnRewardGranted();
    void CompleteShipment();
    void SendLoadEvent(const std::string& name, std::string_view occasion) const;

    // The way back
    void SetReturningInfo();
    void ShowReturnTime();
    void SetInstantReturnButton();
    void OnInstantReturnClick();

    // Unlocking
    void SetLockedState();
    void CheckUnlockBtn();
    void OnUnlockConfirm();
    void Unlock();
    void SetGlobalVariableStatus() const;

    TrainLaneHost& host;
    TrainStatus status = TrainStatus::Locked;
    bool IsInitialized = false;
    bool isDeparting = false;
    bool IsCollecting = false;

    std::optional<TrainDestinationInfo> Destination;
    int RewardID = 0;
    int RewardQuantity = 0;
    int EventPoints = 0;
    int InstantReturnCost = 0;
    int TotalInstantReturn = 0;

    bool IsDataNeededTobeSaved = false;
    double SaveDataTimeStamp = 0;
    engine::RoutineHandle CheckUnlockBtnStatus;
    ServerClock& clock = Add<ServerClock>("Clock", 0);
    TrainLaneScreens screens{*this};
    TrainJourney journey;

    /// The export race's points of the shipment, only while a race runs.
    ui::Text& eventPointsText = screens.TrainReadyCanvas.Add<ui::Text>("eventPointsText");
    bool raceRuns = false;
    std::array<TrainDoor*, doorsPerTrain> Doors{};
};

} // namespace game
