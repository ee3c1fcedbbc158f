#pragma once

#include "engine/Record.h"

namespace game::MagnorClasses {

/// The saved state of one investment.
struct InvestmentState {
    std::string Name;
    /// 0 passive and ticking, 1 active and counting down.
    int Type = 0;
    int Category = 0;
    /// 0 not available, 1 can be bought, 2 owned.
    int State = 0;
    float CurrentProgress = 0;
    int Ticks = 0;
    int ToCollect = 0;
    int Level = 0;
    bool IsActive = false;
    float ActiveTimeRemaining = 0;
    bool Purchased = false;
    int ProductionPerTick = 0;
    float CurrentMultiplier = 0;

    ENGINE_RECORD(InvestmentState, Name, Type, Category, State, CurrentProgress, Ticks, ToCollect,
                  Level, IsActive, ActiveTimeRemaining, Purchased, ProductionPerTick,
                  CurrentMultiplier);
};

/// The definition of one investment.
struct InvestmentData {
    bool AvailableToPlayer = false;
    std::string DisplayName;
    std::string IconName;
    int Type = 0;
    int Category = 0;
    /// "RM" for one that is bought with real money.
    std::string PurchaseType;
    std::string InvestmentDescription;
    std::string Produces;
    int PurchasePrice = 0;
    int MaxTicks = 0;
    int TickTime = 0;
    float Multiplier = 0;
    int UnlockLevel = 0;
    int ActivationCost = 0;
    std::string Target;
    int RMPerTick = 0;
    std::string CardCatalogId;

    ENGINE_RECORD(InvestmentData, AvailableToPlayer, DisplayName, IconName, Type, Category,
                  PurchaseType, InvestmentDescription, Produces, PurchasePrice, MaxTicks, TickTime,
                  Multiplier, UnlockLevel, ActivationCost, Target, RMPerTick, CardCatalogId);
};

} // namespace game::MagnorClasses
