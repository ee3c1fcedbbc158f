#pragma once

#include "engine/OrderedMap.h"
#include "engine/Record.h"

namespace game::MagnorClasses {

/// The price of one tier.
struct UpgradeCostObject {
    int Blueprints = 0;
    int Cash = 0;

    ENGINE_RECORD(UpgradeCostObject, Blueprints, Cash);
};

/// The definition of one production line.
struct BusinessData {
    /// The position in its building, 1 to 12.
    int Id = 0;
    std::string Name;
    /// The building: "A", "B" or "C".
    std::string Type;
    std::string ProductionName;
    std::string ProductionDescription;
    /// This and the other costs held as text are amount texts, such as "5 M".
    std::string UnlockCost;
    int ManagerLevel = 0;
    int BaseProduction = 0;
    /// Seconds per cycle.
    int BaseSpeed = 0;
    int BaseCostWorkers = 0;
    std::string BaseCostResourceA;
    std::string BaseCostResourceB;
    std::string BaseCostResourceC;
    std::string BaseCostResourceD;
    std::string BaseCostPrevious;
    std::vector<UpgradeCostObject> SpeedUpgradeCosts;
    std::vector<UpgradeCostObject> PowerUpgradeCosts;
    std::vector<UpgradeCostObject> MagicUpgradeCosts;
    /// Tier to factor.
    engine::OrderedMap<int, int> SpeedUpgradeEffect;
    engine::OrderedMap<int, int> PowerUpgradeEffect;

    ENGINE_RECORD(BusinessData, Id, Name, Type, ProductionName, ProductionDescription, UnlockCost,
                  ManagerLevel, BaseProduction, BaseSpeed, BaseCostWorkers, BaseCostResourceA,
                  BaseCostResourceB, BaseCostResourceC, BaseCostResourceD, BaseCostPrevious,
                  SpeedUpgradeCosts, PowerUpgradeCosts, MagicUpgradeCosts, SpeedUpgradeEffect,
                  PowerUpgradeEffect);
};

} // namespace game::MagnorClasses
