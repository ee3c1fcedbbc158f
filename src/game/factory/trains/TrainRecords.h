#pragma once

#include "game/factory/FactoryRecords.h"

#include <optional>

namespace game {

enum class TrainStatus { Locked = 101, Ready, Shipped, ReadyToCollect, Abandoned, Returning };

inline constexpr int MaxTrainLanes = 5;
/// These are bought with resources and have reward tables; the others come with the train card.
inline constexpr int ordinaryTrainLanes = 3;
inline constexpr int doorsPerTrain = 3;
inline constexpr int rewardTilesPerTrain = 3;

inline constexpr int cashRewardId = 504;
inline constexpr int diamondRewardId = 505;
inline bool IsChestReward(int rewardId) {
    return rewardId >= 511 && rewardId <= 513;
}

// --- "TrainSettings" ---

struct TrainUnlockCost {
    /// The resource's row in the registry.
    int ID = 0;
    /// "BudsUnits", "ExtractsUnits" or "MunchiesUnits".
    std::string DataName;
    float CostDigits = 0;
    int CostPower = 0;

    double Amount() const { return CostDigits * std::pow(10.0, CostPower); }

    ENGINE_RECORD(TrainUnlockCost, ID, DataName, CostDigits, CostPower);
};

struct TrainUnlockInfo {
    int ID = 0;
    TrainUnlockCost Cost;

    ENGINE_RECORD(TrainUnlockInfo, ID, Cost);
};

struct TrainEventPointMultiplier {
    int ID = 0;
    float Multiplier = 1;

    ENGINE_RECORD(TrainEventPointMultiplier, ID, Multiplier);
};

struct TrainSettings {
    int TrainDepotUnlockLV = 0;
    std::vector<TrainUnlockInfo> TrainUnlockCosts;
    std::vector<TrainEventPointMultiplier> TrainEventPointsMultipliers;

    ENGINE_RECORD(TrainSettings, TrainDepotUnlockLV, TrainUnlockCosts, TrainEventPointsMultipliers);
};

// --- "TrainRewardTypes" ---

struct TrainRewardType {
    /// Also its row in the registry.
    int ID = 0;
    std::string Name;
    std::string PlayfabItemName;

    ENGINE_RECORD(TrainRewardType, ID, Name, PlayfabItemName);
};

struct TrainRewardTypeInfo {
    std::vector<TrainRewardType> TrainRewardTypes;

    ENGINE_RECORD(TrainRewardTypeInfo, TrainRewardTypes);
};

// --- "Train1RewardsTable" to "Train3RewardsTable", and "TrainShippingItemTable" ---

/// A weighted reward or good.
struct TrainTableInfo {
    int ID = 0;
    int Weight = 0;
    int MinQuantity = 0;
    /// Never drawn itself, unless it equals the minimum.
    int MaxQuantity = 0;

    ENGINE_RECORD(TrainTableInfo, ID, Weight, MinQuantity, MaxQuantity);
};

struct TrainDestinationInfo {
    std::string Name;
    int TimeInSec = 0;
    int ReturnTimeInSec = 0;
    /// These two are only carried along into the save.
    int InstantReturnCostMin = 0;
    int InstantReturnCostMax = 0;

    ENGINE_RECORD(TrainDestinationInfo, Name, TimeInSec, ReturnTimeInSec, InstantReturnCostMin,
                  InstantReturnCostMax);
};

struct TrainRewardTable {
    std::string ID;
    std::string Name;
    int MinLv = 0;
    int MaxLv = 0;
    std::vector<TrainDestinationInfo> Destinations;
    std::vector<TrainTableInfo> RewardTable;

    bool Holds(int level) const { return MinLv <= level && level <= MaxLv; }

    ENGINE_RECORD(TrainRewardTable, ID, Name, MinLv, MaxLv, Destinations, RewardTable);
};

struct TrainRewardInfo {
    int TrainID = 0;
    /// In diamonds per minute of the return.
    float InstantReturnMinRatio = 0;
    float InstantReturnMaxRatio = 0;
    int InstantReturnMinValue = 0;
    /// With no more than this left, the instant return costs one diamond.
    int OneDiamondInstantReturnSec = 0;
    std::vector<TrainRewardTable> TrainRewardTables;

    ENGINE_RECORD(TrainRewardInfo, TrainID, InstantReturnMinRatio, InstantReturnMaxRatio,
                  InstantReturnMinValue, OneDiamondInstantReturnSec, TrainRewardTables);
};

struct TrainShippingItemsTable {
    std::string ID;
    std::string Name;
    int StartLv = 0;
    int EndLv = 0;
    std::vector<TrainTableInfo> Table;

    bool Holds(int level) const { return StartLv <= level && level <= EndLv; }

    ENGINE_RECORD(TrainShippingItemsTable, ID, Name, StartLv, EndLv, Table);
};

struct TrainShippingItemTables {
    std::vector<TrainShippingItemsTable> Tables;

    ENGINE_RECORD(TrainShippingItemTables, Tables);
};

/// The first band that holds the level, or else the one named "Default", or null.
template <class Band> const Band* FindBand(const std::vector<Band>& bands, int level) {
    const auto found =
        std::ranges::find_if(bands, [level](const Band& band) { return band.Holds(level); });
    return found != bands.end() ? &*found : FindRow(bands, &Band::Name, std::string("Default"));
}

// --- "Train1SaveData" to "Train5SaveData" ---

struct TrainRequiredGoods {
    int GoodsID = 0;
    int GoodsRequiredQantity = 0;

    ENGINE_RECORD(TrainRequiredGoods, GoodsID, GoodsRequiredQantity);
};

struct TrainRequiredGoodsSaveData {
    TrainRequiredGoods Goods;
    bool IsLoaded = false;

    ENGINE_RECORD(TrainRequiredGoodsSaveData, Goods, IsLoaded);
};

/// The part of a lane's save document that a main game's lane and an event's lane keep alike: its
/// trip and its counts. Each lane's document writes it between fields of its own.
struct TrainLaneTripSaveData {
    std::optional<TrainDestinationInfo> Destination;
    /// Server times, each only in its own state.
    std::optional<std::string> ShippedTimeStamp;
    std::optional<std::string> ReturningTimeStamp;
    bool Collected = false;
    int InstantReturnCost = 0;
    int ShipmentsCollected = 0;
    int TotalTimeTraveled = 0;
    int TotalInstantReturn = 0;

    ENGINE_RECORD(TrainLaneTripSaveData, Destination, ShippedTimeStamp, ReturningTimeStamp,
                  Collected, InstantReturnCost, ShipmentsCollected, TotalTimeTraveled,
                  TotalInstantReturn);
};

struct TrainLaneSaveData : TrainLaneTripSaveData {
    int ID = 0;
    TrainStatus Status = TrainStatus::Locked;
    /// One for each door while the train is ready, otherwise none.
    std::vector<std::optional<TrainRequiredGoodsSaveData>> RequiredGoods;
    int RewardID = 0;
    int RewardQuantity = 0;
    int TrainEventPoints = 0;

    template <class Visitor> void VisitFields(Visitor& field) {
        field("ID", ID);
        field("Status", Status);
        field("RequiredGoods", RequiredGoods);
        field("RewardID", RewardID);
        field("RewardQuantity", RewardQuantity);
        TrainLaneTripSaveData::VisitFields(field);
        field("TrainEventPoints", TrainEventPoints);
    }
};

// --- At run time ---

/// A shipment's export points, on their way to the server.
struct TrainEventProgress {
    enum Kind { Sent, Collected };

    int ID = 0;
    Kind EventType = Sent;
    float Value = 0;
};

/// What the arrival notification needs to know of a train on its way.
struct TrainShippedInfo {
    TrainDestinationInfo Destination;
    /// Absent while the countdown is not running.
    std::optional<float> TimeRemaining;
    int TotalTimeTraveled = 0;
};

} // namespace game
