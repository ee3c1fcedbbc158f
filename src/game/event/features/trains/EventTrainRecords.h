#pragma once

#include "game/factory/trains/TrainRecords.h"

namespace game::MGNEvent {

inline constexpr int eventTrainLanes = 3;

// --- "Event1Train1Settings" to "Event1Train3Settings" ---

/// What the doors of one resource type ask for: a factor on the building's first line's output
/// per second.
struct EventTrainRequirementMultiplier {
    /// 1, 2 or 3: the event's resource A, B or C.
    int Type = 0;
    float Min = 0;
    float Max = 0;

    ENGINE_RECORD(EventTrainRequirementMultiplier, Type, Min, Max);
};

struct EventTrainRewardTable {
    std::string ID;
    std::string Name;
    int MinLv = 0;
    int MaxLv = 0;
    std::vector<TrainDestinationInfo> Destinations;
    std::vector<EventTrainRequirementMultiplier> RequirementMultipliers;
    /// Added to the shipments' workers per second when the shipment is collected.
    int WorkerReward = 0;
    std::vector<TrainTableInfo> RewardTable;

    bool Holds(int level) const { return MinLv <= level && level <= MaxLv; }

    ENGINE_RECORD(EventTrainRewardTable, ID, Name, MinLv, MaxLv, Destinations,
                  RequirementMultipliers, WorkerReward, RewardTable);
};

struct EventTrainRewardInfo {
    int TrainID = 0;
    /// Only chooses the icon shown with the price; the train's number chooses what is paid.
    std::string UnlockResourceDataName;
    /// An amount text such as "2.5 M".
    std::string UnlockCost;
    float InstantReturnMinRatio = 0;
    float InstantReturnMaxRatio = 0;
    int InstantReturnMinValue = 0;
    int OneDiamondInstantReturnSec = 0;
    std::vector<EventTrainRewardTable> TrainRewardTables;

    ENGINE_RECORD(EventTrainRewardInfo, TrainID, UnlockResourceDataName, UnlockCost,
                  InstantReturnMinRatio, InstantReturnMaxRatio, InstantReturnMinValue,
                  OneDiamondInstantReturnSec, TrainRewardTables);
};

// --- "EventTrain1SaveData" to "EventTrain3SaveData" ---

struct EventTrainRequirement {
    int Type = 0;
    double Amount = 0;
    bool IsLoaded = false;

    ENGINE_RECORD(EventTrainRequirement, Type, Amount, IsLoaded);
};

struct EventTrainLaneSaveData : TrainLaneTripSaveData {
    int ID = 0;
    TrainStatus Status = TrainStatus::Locked;
    /// One per door while the train is ready, otherwise none.
    std::vector<std::optional<EventTrainRequirement>> Requirements;
    int RewardID = -1;
    int RewardQuantity = 0;
    int RewardWorker = 0;
    int Points = 0;
    int WorkerReward = 0;

    template <class Visitor> void VisitFields(Visitor& field) {
        field("ID", ID);
        field("Status", Status);
        field("Requirements", Requirements);
        field("RewardID", RewardID);
        field("RewardQuantity", RewardQuantity);
        field("RewardWorker", RewardWorker);
        TrainLaneTripSaveData::VisitFields(field);
        field("Points", Points);
        field("WorkerReward", WorkerReward);
    }
};

/// The event's rule differs from the main game's: there is no band to fall back on.
const EventTrainRewardTable* FindEventBand(const EventTrainRewardInfo& info, int level);

/// The main game's record of the same settings, whose draws and prices the event's lanes share.
TrainRewardInfo MainRecordOf(const EventTrainRewardInfo& info);

} // namespace game::MGNEvent
