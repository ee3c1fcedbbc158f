#pragma once

#include "engine/ui/Widgets.h"
#include "game/event/features/trains/EventTrainDoor.h"
#include "game/factory/trains/TrainJourney.h"
#include "game/factory/trains/TrainLaneScreens.h"
#include "game/factory/trains/TrainLaneStatus.h"
#include "game/factory/trains/TrainRewardDisplay.h"

#include <array>

namespace game::MGNEvent {

/// One of the event's three trains. Unlocked with the event's resource of its number, it goes
/// round: ready with doors to load, shipped, arrived with a reward, returning. Its timers are
/// anchored on the server's time and its state is its own save document.
class TrainLane : public engine::Component {
public:
    static constexpr int doors = 3;

    explicit TrainLane(int id);

    const int ID;

    // --- State ---
    TrainStatus Status() const { return status; }
    engine::EventOf<TrainStatus> OnStatusChanged;
    int CTANumber() const;
    engine::Event OnCTANumberChanged;
    int ShipmentsCollected = 0;
    int Points = 0;
    int WorkerReward = 0;

    // --- Saving ---
    void InitFromPlayfabData();
    EventTrainLaneSaveData GetSaveData() const;
    /// Writes the document now if anything changed since the last write.
    void WriteIfDue();

    // --- From the depot and the pop-up ---
    void OnTimeTravel(int seconds) { TrainLaneStatus::TimeTravel(*this, seconds); }
    /// A ready train shows its trip at the depot's new speed, a locked one its new price.
    void OnBuildingUpgradeComplete();
    void OnAbandonConfirm();

protected:
    void Update() override { TrainLaneStatus::Tick(*this); }
    void OnApplicationPause(bool paused) override { TrainLaneStatus::Pause(*this, paused); }
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override { WriteIfDue(); }

private:
    friend struct game::TrainLaneStatus;

    // The cycle: the main game's steps
    void SetStatus(TrainStatus value) { TrainLaneStatus::Set(*this, value); }
    void PullIn() { TrainLaneStatus::PullIn(*this); }
    void PullOut(TrainStatus next) { TrainLaneStatus::PullOut(*this, next); }
    void CheckAllRequirements();
    void StampJourney(std::function<void()> then);
    int TripSeconds() const;
    int ReturnSeconds() const;

    // Saving
    void SavePlayfabTrainData() { IsDataNeededTobeSaved = true; }
    void Restore(const EventTrainLaneSaveData& saved);
    void RestoreDoors(const EventTrainLaneSaveData& saved);
    void ResumeJourney(engine::DateTime serverTime);

    // Cycle and rewards
    void SetRequirementAndReward();
    void PickReward(const EventTrainRewardTable& table);
    void ShowOrder();
    void ShowRewardTiles();
    void SetTile(TrainRewardDisplay& tile) const;
    void OnCollectionClick();
    void CloudReward(const TrainRewardType& type);
    void OnRewardGranted();
    void CompleteShipment();
    void SendLoadEvent(const std::string& name, std::string_view occasion) const;

    // Unlock and return
    void SetLockedState();
    void CheckUnlockBtn();
    void OnUnlockConfirm();
    void SetReturningInfo();
    void ShowReturnTime();
    void SetInstantReturnButton();
    void OnInstantReturnClick();

    TrainStatus status = TrainStatus::Locked;
    bool IsInitialized = false;
    bool isDeparting = false;
    bool IsCollecting = false;
    /// The shipment of this arrival has been counted, so a retried grant counts it once.
    bool isCounted = false;
    /// The price that the unlock button shows.
    double shownUnlockPrice = -1;

    std::optional<TrainDestinationInfo> Destination;
    int RewardID = -1;
    int RewardQuantity = 0;
    int InstantReturnCost = 0;
    int TotalInstantReturn = 0;

    bool IsDataNeededTobeSaved = false;
    bool isWriting = false;
    double SaveDataTimeStamp = 0;
    ServerClock& clock = Add<ServerClock>("Clock", 0);
    TrainLaneScreens screens{*this};
    TrainJourney journey;

    std::array<TrainDoor*, doors> Doors{};
};

} // namespace game::MGNEvent
