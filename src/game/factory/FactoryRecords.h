#pragma once

#include "engine/Record.h"

#include <algorithm>
#include <cmath>

namespace game {

/// The first row whose `field` has that value, or null.
template <class Row, class Value>
const Row* FindRow(const std::vector<Row>& rows, Value Row::*field, const Value& value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? nullptr : &*found;
}

enum class FactoryLaneStatus { Locked, Unlocked };
enum class UpgradeType { Speed, Efficiency, Magic };
enum class FactoryGoodsType { RawGoods, FinishedGoods };
enum class FactoryRawGoodType { HempFiber = 101, HempComposite, HempSuppliment, HempCompound };
enum class FactoryFinishedGoodType {
    HempShirt = 201,
    HempSunglasses,
    HempHotPocket,
    HempBong,
    HempShampoo,
    HempMicrowaveDinner,
    HempLowRider,
    HempBucks,
};

inline constexpr int factoryLaneCount = 8;
/// The tutorial shows this good, and its first cost is the buds that open the factory.
inline constexpr int firstFinishedGood = static_cast<int>(FactoryFinishedGoodType::HempShirt);
/// Below this level the page stays shut, whatever the tables say.
inline constexpr int factoryPageLevel = 7;

// --- "FactoryGoods" ---

/// One input of a run.
struct ProductionCost {
    /// A `ResourceLookup` for a raw good, a raw good for a finished one.
    int ID = 0;
    std::string Name;
    float AmountDigits = 0;
    int AmountPower = 0;

    double Amount() const { return AmountDigits * std::pow(10.0, AmountPower); }

    ENGINE_RECORD(ProductionCost, ID, Name, AmountDigits, AmountPower);
};

struct FactoryGoods {
    /// Also the id of its storage and of its row in the registry.
    int ID = 0;
    FactoryGoodsType Type = FactoryGoodsType::RawGoods;
    int UnlockLevel = 0;
    std::string Name;
    int TimeInSec = 0;
    std::string CatalogID;
    std::vector<ProductionCost> Costs;

    bool IsRaw() const { return Type == FactoryGoodsType::RawGoods; }

    ENGINE_RECORD(FactoryGoods, ID, Type, UnlockLevel, Name, TimeInSec, CatalogID, Costs);
};

/// Names the balance that an input of a raw good is taken from.
struct ResourceLookup {
    int ID = 0;
    std::string DataName;

    ENGINE_RECORD(ResourceLookup, ID, DataName);
};

struct FactoryGoodsInfos {
    std::vector<FactoryGoods> GoodsInfos;
    std::vector<ResourceLookup> ResourceLookups;

    const FactoryGoods* Find(int id) const { return FindRow(GoodsInfos, &FactoryGoods::ID, id); }

    ENGINE_RECORD(FactoryGoodsInfos, GoodsInfos, ResourceLookups);
};

// --- "FactoryLaneUpgrades"; a default row is the neutral one of level 0 ---

/// A faster lane also needs more of its inputs.
struct LaneSpeedUpgrade {
    int Level = 0;
    int DiamondsCost = 0;
    float TimeDecreaseInPercentage = 0;
    int FinishedGoodsCostMultiplier = 1;
    float RawGoodsCostMultiplierDigits = 1;
    int RawGoodsCostMultiplierPower = 0;

    ENGINE_RECORD(LaneSpeedUpgrade, Level, DiamondsCost, TimeDecreaseInPercentage,
                  FinishedGoodsCostMultiplier, RawGoodsCostMultiplierDigits,
                  RawGoodsCostMultiplierPower);
};

struct LaneEfficiencyUpgrade {
    int Level = 0;
    int DiamondsCost = 0;
    /// Despite its name, the share of the cost that is still paid.
    float CostDecreaseInPercentage = 100;

    ENGINE_RECORD(LaneEfficiencyUpgrade, Level, DiamondsCost, CostDecreaseInPercentage);
};

struct LaneMagicUpgrade {
    int Level = 0;
    int DiamondsCost = 0;
    /// The chance that a run yields two units.
    float ChanceIncreaseInPercentage = 0;

    ENGINE_RECORD(LaneMagicUpgrade, Level, DiamondsCost, ChanceIncreaseInPercentage);
};

struct FactoryLaneUnlockCost {
    int ID = 0;
    /// A lane that costs nothing starts unlocked.
    int DiamondsCost = 0;

    ENGINE_RECORD(FactoryLaneUnlockCost, ID, DiamondsCost);
};

struct FactoryLaneUpgrades {
    std::vector<LaneSpeedUpgrade> LaneSpeedUpgrades;
    std::vector<LaneEfficiencyUpgrade> LaneEfficiencyUpgrades;
    std::vector<LaneMagicUpgrade> LaneMagicUpgrades;
    std::vector<FactoryLaneUnlockCost> LaneUnlockInfo;
    int FactoryUnlockLv = 0;
    /// The research category whose total divides the lanes' times.
    int SpeedBonusCategory = 0;

    ENGINE_RECORD(FactoryLaneUpgrades, LaneSpeedUpgrades, LaneEfficiencyUpgrades, LaneMagicUpgrades,
                  LaneUnlockInfo, FactoryUnlockLv, SpeedBonusCategory);
};

// --- "FactoryStorageUpgrades" ---

struct GoodsStorageUpgrade {
    int ID = 0;
    int Capacity = 0;

    ENGINE_RECORD(GoodsStorageUpgrade, ID, Capacity);
};

struct FactoryStorageUpgrade {
    int Level = 0;
    int DiamondsCost = 0;
    std::vector<GoodsStorageUpgrade> Upgrades;

    ENGINE_RECORD(FactoryStorageUpgrade, Level, DiamondsCost, Upgrades);
};

struct FactoryStorageUpgrades {
    std::vector<FactoryStorageUpgrade> StorageUpgrades;

    ENGINE_RECORD(FactoryStorageUpgrades, StorageUpgrades);
};

// --- "FactorySaveData" ---

struct FactoryStorageSaveData {
    int ID = 0;
    int Invetory = 0;
    int TotalProducedThisLevel = 0;

    ENGINE_RECORD(FactoryStorageSaveData, ID, Invetory, TotalProducedThisLevel);
};

struct FactoryLaneSaveData {
    int ID = 0;
    bool Unlock = false;
    int SpeedLevel = 0;
    int EfficiencyLevel = 0;
    int MagicLevel = 0;
    int TargetGoodsID = -1;
    /// The server's time at the start of the run; empty for an idle lane.
    std::string ProductionTimeStamp;
    int TotalTimeTraveled = 0;

    ENGINE_RECORD(FactoryLaneSaveData, ID, Unlock, SpeedLevel, EfficiencyLevel, MagicLevel,
                  TargetGoodsID, ProductionTimeStamp, TotalTimeTraveled);
};

struct FactorySaveData {
    int FactoryStorageLevel = 0;
    std::vector<FactoryStorageSaveData> StorageData;
    std::vector<FactoryLaneSaveData> LaneData;

    ENGINE_RECORD(FactorySaveData, FactoryStorageLevel, StorageData, LaneData);
};

} // namespace game
