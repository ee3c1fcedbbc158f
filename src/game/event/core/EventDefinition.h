#pragma once

#include "engine/OrderedMap.h"
#include "engine/Record.h"
#include "game/core/BusinessData.h"

#include <algorithm>

namespace game::EventDataHandler {

/// The event-wide constants that the event's rules read.
struct EventGlobalVariables {
    /// Resource A paid to open building B, resource B to open building C; amount texts.
    std::string BuildingBUnlockCost;
    std::string BuildingCUnlockCost;
    int CashPerTradeA = 0;
    int CashPerTradeB = 0;
    int CashPerTradeC = 0;
    /// Workers per second that each trade of a building's resource adds.
    int ResourceATradesMultiplier = 0;
    int ResourceBTradesMultiplier = 0;
    int ResourceCTradesMultiplier = 0;
    int ShipmentsTradesMultiplier = 0;
    int VideoAdChance = 0;
    /// Event cash per player level: the base of cash drops.
    int CashPerLevel = 0;
    float ResourceABlueprintsPerLevel = 0;
    float ResourceBBlueprintsPerLevel = 0;
    float ResourceCBlueprintsPerLevel = 0;
    float EpicBuildingUpgradesPerLevel = 0;
    float LegendaryBuildingUpgradesPerLevel = 0;
    /// The critical multiplier of every building in a fresh event save.
    int BaseBuildingMagicMultiplier = 1;
    /// The flying bonus takes its waits from the event save; these stay for the server.
    int SpawnRate = 0;
    int SpawnAdd = 0;
    /// What the chests' contents are sized by.
    float UncommonDropFactor = 0;
    float EpicDropFactor = 0;
    float LegendaryDropFactor = 0;
    float DiamondDropFactor = 0;
    float CommonCardsPerLevel = 0;
    float EpicCardsPerLevel = 0;
    float LegendaryCardsPerLevel = 0;
    int UncommonWorkersDropFactor = 0;
    int EpicWorkersDropFactor = 0;
    /// Also the size of the flying bonus's workers drop.
    int LegendaryWorkersDropFactor = 0;
    int CommonResourceDropFactor = 0;
    int UncommonResourceDropFactor = 0;
    int EpicResourceDropFactor = 0;
    int LegendaryResourceDropFactor = 0;
    /// The hours at which the server renews the flying bonus's daily drops.
    int PuffResetAM = 0;
    int PuffResetPM = 0;
    /// Percent chance of a legendary card in an epic and in a legendary chest.
    int EpicChest_LegendaryChance = 0;
    int LegendaryChest_LegendaryChance = 0;

    ENGINE_RECORD(EventGlobalVariables, BuildingBUnlockCost, BuildingCUnlockCost, CashPerTradeA,
                  CashPerTradeB, CashPerTradeC, ResourceATradesMultiplier,
                  ResourceBTradesMultiplier, ResourceCTradesMultiplier, ShipmentsTradesMultiplier,
                  VideoAdChance, CashPerLevel, ResourceABlueprintsPerLevel,
                  ResourceBBlueprintsPerLevel, ResourceCBlueprintsPerLevel,
                  EpicBuildingUpgradesPerLevel, LegendaryBuildingUpgradesPerLevel,
                  BaseBuildingMagicMultiplier, SpawnRate, SpawnAdd, UncommonDropFactor,
                  EpicDropFactor, LegendaryDropFactor, DiamondDropFactor, CommonCardsPerLevel,
                  EpicCardsPerLevel, LegendaryCardsPerLevel, UncommonWorkersDropFactor,
                  EpicWorkersDropFactor, LegendaryWorkersDropFactor, CommonResourceDropFactor,
                  UncommonResourceDropFactor, EpicResourceDropFactor, LegendaryResourceDropFactor,
                  PuffResetAM, PuffResetPM, EpicChest_LegendaryChance,
                  LegendaryChest_LegendaryChance);
};

/// The chests are described by the definition's "Chests"; this object stays empty.
struct EventChestVariables {
    ENGINE_RECORD(EventChestVariables);
};

/// The event's points per shipment: a base by train lane, and as much again per event level.
struct EventPointsData {
    int PointsPerLevel = 0;
    /// Base points by rarity, kept for the server.
    int CommonBase = 0;
    int UncommonBase = 0;
    int EpicBase = 0;
    int LegendaryBase = 0;
    int TrainOne = 0;
    int TrainTwo = 0;
    int TrainThree = 0;

    ENGINE_RECORD(EventPointsData, PointsPerLevel, CommonBase, UncommonBase, EpicBase,
                  LegendaryBase, TrainOne, TrainTwo, TrainThree);
};

/// A milestone of the event's progress track.
struct ProgressReward {
    int Level = 0;
    std::string Title;
    /// "cash", "diamonds" or a chest.
    std::string ItemId;
    int Quantity = 0;

    ENGINE_RECORD(ProgressReward, Level, Title, ItemId, Quantity);
};

/// The level tables of the global upgrades that the event's catalog sells, each indexed by the
/// level before the purchase. Epic lists serve the twelve building upgrades, legendary ones the
/// four global ones and the depot's.
struct EventBuildingUpgrades {
    std::vector<int> EpicBreakpoints;
    std::vector<int> EpicCosts;
    std::vector<int> EpicPowerMultipliers;
    std::vector<int> EpicSpeedMultipliers;
    std::vector<int> EpicMagicModifier;
    std::vector<int> EpicMagicMultiplierModifier;
    std::vector<int> EpicCashModifier;
    std::vector<int> EpicWorkersMultipliers;
    std::vector<int> LegendaryBreakpoints;
    std::vector<int> LegendaryCosts;
    std::vector<int> LegendarySpeedMultipliers;
    std::vector<int> LegendaryPowerMultipliers;
    std::vector<int> LegendaryWorkersMultipliers;
    std::vector<int> LegendaryMagicModifier;
    std::vector<int> LegendaryMagicMultiplierModifier;
    std::vector<int> LegendaryCashModifier;
    /// Percent off the depot's trip times.
    std::vector<int> TrainDepotSpeedMultipliers;
    std::vector<int> TrainDepotTrainBreakpoints;
    std::vector<int> TrainDepotTrainCosts;

    ENGINE_RECORD(EventBuildingUpgrades, EpicBreakpoints, EpicCosts, EpicPowerMultipliers,
                  EpicSpeedMultipliers, EpicMagicModifier, EpicMagicMultiplierModifier,
                  EpicCashModifier, EpicWorkersMultipliers, LegendaryBreakpoints, LegendaryCosts,
                  LegendarySpeedMultipliers, LegendaryPowerMultipliers, LegendaryWorkersMultipliers,
                  LegendaryMagicModifier, LegendaryMagicMultiplierModifier, LegendaryCashModifier,
                  TrainDepotSpeedMultipliers, TrainDepotTrainBreakpoints, TrainDepotTrainCosts);
};

/// The running live event: "EventOneData". Level tables are indexed by the level, 0 for none.
struct LiveEventData {
    EventGlobalVariables GlobalVariables;
    EventChestVariables ChestVariables;
    EventPointsData EventPoints;
    std::vector<ProgressReward> ProgressRewards;
    /// The lines keep the main game's record; the event leaves the manager fields empty.
    std::vector<MagnorClasses::BusinessData> Businesses;
    /// Upgrade id to the event level from which it is offered.
    engine::OrderedMap<std::string, int> ItemAvailability;
    /// By tier: the cards and the cash of the next step, the output factor, the speed divisor.
    std::vector<int> ProductionUpgradeBreaks;
    std::vector<int> ProductionUpgradeCost;
    std::vector<int> ProductionUpgradeEffects;
    std::vector<int> ProductionUpgradeEffectsSpeed;
    /// The card chains' prices by level: the cards and the event cash of the next level.
    std::vector<int> BuildingUpgradeBreaks;
    std::vector<int> BuildingUpgradeCosts;
    std::vector<int> GlobalUpgradeBreaks;
    std::vector<int> GlobalUpgradeCosts;
    /// Whole percent of extra depot speed by depot speed level.
    std::vector<int> BuildingUpgradeTrainSpeed;
    std::vector<int> BuildingUpgradeEffects;
    std::vector<int> BuildingUpgradeMagicChance;
    std::vector<int> BuildingUpgradeMagicMultiplier;
    std::vector<int> BuildingUpgradeCashEffect;
    std::vector<int> GlobalUpgradeEffects;
    std::vector<int> GlobalUpgradeMagicChance;
    std::vector<int> GlobalUpgradeMagicMultiplier;
    std::vector<int> GlobalUpgradeCashEffect;
    EventBuildingUpgrades BuildingUpgrades;
    /// The depot's train chain and the factory's, which the card window shows by level.
    std::vector<int> BuildingUpgradeTrainTrainBreaks;
    std::vector<int> BuildingUpgradeTrainTrainCosts;
    std::vector<int> BuildingUpgradeTrainTrain;
    std::vector<int> BuildingUpgradeFactorySpeed;
    std::vector<int> BuildingUpgradeFactoryStorage;
    std::vector<int> BuildingUpgradeFactoryLines;
    /// The investment cards' prices and effects by level.
    std::vector<int> InvestmentUpgradeCosts;
    std::vector<int> InvestmentUpgradeBreaks;
    std::vector<int> InvestmentUpgradeCashEffects;
    std::vector<int> InvestmentUpgradeWorkersEffects;
    std::vector<int> InvestmentUpgradeEffects;
    /// The event's depot runs one of the main game's trains in place of its three lanes.
    bool SingleTrainDepot = false;

    ENGINE_RECORD(LiveEventData, GlobalVariables, ChestVariables, EventPoints, ProgressRewards,
                  Businesses, ItemAvailability, ProductionUpgradeBreaks, ProductionUpgradeCost,
                  ProductionUpgradeEffects, ProductionUpgradeEffectsSpeed, BuildingUpgradeEffects,
                  BuildingUpgradeMagicChance, BuildingUpgradeMagicMultiplier,
                  BuildingUpgradeCashEffect, GlobalUpgradeEffects, GlobalUpgradeMagicChance,
                  GlobalUpgradeMagicMultiplier, GlobalUpgradeCashEffect, BuildingUpgradeBreaks,
                  BuildingUpgradeCosts, GlobalUpgradeBreaks, GlobalUpgradeCosts,
                  BuildingUpgradeTrainSpeed, BuildingUpgrades, BuildingUpgradeTrainTrainBreaks,
                  BuildingUpgradeTrainTrainCosts, BuildingUpgradeTrainTrain,
                  BuildingUpgradeFactorySpeed, BuildingUpgradeFactoryStorage,
                  BuildingUpgradeFactoryLines, InvestmentUpgradeCosts, InvestmentUpgradeBreaks,
                  InvestmentUpgradeCashEffects, InvestmentUpgradeWorkersEffects,
                  InvestmentUpgradeEffects, SingleTrainDepot);
};

/// The entry of a level table, or its last for a level beyond it; 0 for an empty table. In line:
/// the event's lines read a dozen of these in every frame.
inline int LevelEntry(const std::vector<int>& table, int level) {
    if (table.empty()) {
        return 0;
    }
    return table[static_cast<std::size_t>(
        std::clamp<int>(level, 0, static_cast<int>(table.size()) - 1))];
}

} // namespace game::EventDataHandler
