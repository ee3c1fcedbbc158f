/*
 * Holds the balance numbers of the game as one plain record: unlock costs, income, chest and bonus
 * factors, and the upgrade lists for lines, buildings, global cards and investments. It has no
 * logic of its own; code that uses it picks a list and indexes it by level. Numbers start at zero
 * and lists start empty until the record is filled, so a level has to be checked against the size
 * of its list.
 */
#pragma once

#include "engine/OrderedMap.h"
#include "engine/Record.h"

namespace game::MagnorClasses {

/// The economy tables of the title data. Price lists are read at the current level ("Breaks" in
/// cards, "Costs" in cash); an effect list holds the effect of level n at index n.
struct GlobalVariables {
    /// Amount texts, in resource A and in resource B.
    std::string BuildingBUnlockCost;
    // Being text, it has to be parsed, for example by ParseScaleText, before it can be compared
    // with a stock.
    std::string BuildingCUnlockCost;
    // Whole numbers, one for each resource.
    int ResourceACashPerTick = 0;
    int ResourceBCashPerTick = 0;
    int ResourceCCashPerTick = 0;
    /// Workers per second for each trade or shipment.
    int ResourceATradesMultiplier = 0;
    int ResourceBTradesMultiplier = 0;
    int ResourceCTradesMultiplier = 0;
    // Shipments have one factor of their own instead of one for each resource.
    int ShipmentsTradesMultiplier = 0;

    // Chests and the flying bonus.
    int VideoAdChance = 0;
    int CashPerLevel = 0;
    bool AutoWorkers = false;
    // These four are fractional, unlike CashPerLevel, so a table can give less than one card per
    // level; as integers such values would be cut to 0.
    float CommonCardsPerLevel = 0;
    float UncommonCardsPerLevel = 0;
    float EpicCardsPerLevel = 0;
    float LegendaryCardsPerLevel = 0;
    int SpawnRate = 0;
    int SpawnAdd = 0;
    int VideoWorkersMultiplier = 0;
    int VideoResourceMultiplier = 0;
    float UncommonDropFactor = 0;
    float EpicDropFactor = 0;
    float LegendaryDropFactor = 0;
    float DiamondDropFactor = 0;
    int BaseProductionMagicMultiplier = 0;
    // The factors do not cover the same rarities: workers have none for common, resources none for
    // uncommon. Code that goes through all rarities has to handle the gaps.
    int UncommonWorkersDropFactor = 0;
    int EpicWorkersDropFactor = 0;
    int LegendaryWorkersDropFactor = 0;
    int CommonResourceDropFactor = 0;
    int EpicResourceDropFactor = 0;
    int LegendaryResourceDropFactor = 0;

    // At level 3 the next upgrade takes ProductionUpgradeBreaks[3] cards and
    // ProductionUpgradeCost[3] cash, and moves the effect from ProductionUpgradeEffects[3] to
    // ProductionUpgradeEffects[4]. An effect list therefore needs one entry more than its price
    // lists to cover the top level.
    std::vector<int> ProductionUpgradeBreaks;
    std::vector<int> ProductionUpgradeCost;
    std::vector<int> ProductionUpgradeEffects;

    // One pair of price lists stands beside several effect lists, so changing a price here can
    // touch more than one kind of building card.
    std::vector<int> BuildingUpgradeBreaks;
    std::vector<int> BuildingUpgradeCosts;
    std::vector<int> BuildingUpgradeEffects;
    std::vector<int> BuildingUpgradeMagicChance;
    std::vector<int> BuildingUpgradeMagicMultiplier;
    std::vector<int> BuildingUpgradeCashEffect;
    // The only building effect with price lists of its own; the train's speed and the factory's
    // effects have none here.
    std::vector<int> BuildingUpgradeTrainTrainBreaks;
    std::vector<int> BuildingUpgradeTrainTrainCosts;
    std::vector<int> BuildingUpgradeTrainSpeed;
    std::vector<int> BuildingUpgradeTrainTrain;
    std::vector<int> BuildingUpgradeFactorySpeed;
    std::vector<int> BuildingUpgradeFactoryStorage;
    std::vector<int> BuildingUpgradeFactoryLines;

    // Laid out like the building lists, but without entries for the train or the factory.
    std::vector<int> GlobalUpgradeBreaks;
    std::vector<int> GlobalUpgradeCosts;
    std::vector<int> GlobalUpgradeEffects;
    std::vector<int> GlobalUpgradeMagicChance;
    std::vector<int> GlobalUpgradeMagicMultiplier;
    std::vector<int> GlobalUpgradeCashEffect;

    std::vector<int> InvestmentUpgradeCosts;
    std::vector<int> InvestmentUpgradeBreaks;
    // Cash and workers have separate effect lists beside the general one, and there are no magic
    // lists for investments.
    std::vector<int> InvestmentUpgradeCashEffects;
    std::vector<int> InvestmentUpgradeWorkersEffects;
    std::vector<int> InvestmentUpgradeEffects;

    int BaseMagicChance = 0;
    int BaseMagicMultiplier = 0;
    /// Card id to the player level from which its upgrade can be bought.
    engine::OrderedMap<std::string, int> ItemAvailability;

    // A new field has to be added here as well, or it is not stored with the record. The list, not
    // the order of declaration, sets the stored order.
    ENGINE_RECORD(GlobalVariables, BuildingBUnlockCost, BuildingCUnlockCost, ResourceACashPerTick,
                  ResourceBCashPerTick, ResourceCCashPerTick, ResourceATradesMultiplier,
                  ResourceBTradesMultiplier, ResourceCTradesMultiplier, ShipmentsTradesMultiplier,
                  VideoAdChance, CashPerLevel, AutoWorkers, CommonCardsPerLevel,
                  UncommonCardsPerLevel, EpicCardsPerLevel, LegendaryCardsPerLevel, SpawnRate,
                  SpawnAdd, VideoWorkersMultiplier, VideoResourceMultiplier, UncommonDropFactor,
                  EpicDropFactor, LegendaryDropFactor, DiamondDropFactor,
                  BaseProductionMagicMultiplier, UncommonWorkersDropFactor, EpicWorkersDropFactor,
                  LegendaryWorkersDropFactor, CommonResourceDropFactor, EpicResourceDropFactor,
                  LegendaryResourceDropFactor, ProductionUpgradeBreaks, ProductionUpgradeCost,
                  ProductionUpgradeEffects, BuildingUpgradeBreaks, BuildingUpgradeCosts,
                  BuildingUpgradeEffects, BuildingUpgradeMagicChance,
                  BuildingUpgradeMagicMultiplier, BuildingUpgradeCashEffect,
                  BuildingUpgradeTrainTrainBreaks, BuildingUpgradeTrainTrainCosts,
                  BuildingUpgradeTrainSpeed, BuildingUpgradeTrainTrain, BuildingUpgradeFactorySpeed,
                  BuildingUpgradeFactoryStorage, BuildingUpgradeFactoryLines, GlobalUpgradeBreaks,
                  GlobalUpgradeCosts, GlobalUpgradeEffects, GlobalUpgradeMagicChance,
                  GlobalUpgradeMagicMultiplier, GlobalUpgradeCashEffect, InvestmentUpgradeCosts,
                  InvestmentUpgradeBreaks, InvestmentUpgradeCashEffects,
                  InvestmentUpgradeWorkersEffects, InvestmentUpgradeEffects, BaseMagicChance,
                  BaseMagicMultiplier, ItemAvailability);
};

} // namespace game::MagnorClasses
