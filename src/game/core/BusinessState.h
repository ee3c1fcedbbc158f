#pragma once

#include "engine/Record.h"
#include "game/core/Observed.h"

namespace game::MagnorClasses {

/// The saved state of one production line.
struct BusinessState : engine::Lifetime {
    BusinessState() = default;
    BusinessState(const BusinessState& other) : BusinessState() { *this = other; }
    BusinessState& operator=(const BusinessState&) = default;

    // A line's frame step reads the first few fields in every frame and the next few every
    // tenth of a second, so they come first and share as few cache lines as they can. What is
    // stored, and in which order, is the list at the end, not the order of the fields.
    /// 0 standing by, 1 locked and visible, 2 unlocked.
    int State = 0;
    int SpeedTier = 0;
    double CurrentProductionProgress = 0;
    /// The announcement is a member further down, made after this; it is only named here.
    Observed<double> CurrentUnits{CurrentUnitsChanged};
    Observed<bool> Automated{[this](bool automated) {
        Automated.StoredValue() = automated;
        if (automated) {
            IsAutomated.Raise();
        }
    }};
    /// Seconds per cycle.
    double CurrentSpeed = 0;
    Observed<bool> IsLocked{[this](bool locked) {
        IsLocked.StoredValue() = locked;
        if (!locked) {
            Unlocked.Raise();
        }
    }};
    bool IsHidden = false;

    /// The position in its building, 1 to 12.
    int Id = 0;
    std::string Name;
    /// The building: "A", "B" or "C".
    std::string Type;
    int PowerTier = 0;
    int MagicTier = 0;
    /// Units per cycle.
    double CurrentProduction = 0;
    int CurrentMagicChance = 0;
    int CurrentMagicPower = 0;
    bool StandBy = false;
    float ProductionProgress = 0;
    int CashTrades = 0;
    int CashToCollect = 0;
    /// What `CashTrades` was at the last collection.
    int CashCollected = 0;
    int TradesCount = 0;

    engine::Event CurrentUnitsChanged;
    /// Raised by every `IsLocked = false`, also when the line was unlocked before.
    engine::Event Unlocked;
    /// Raised by every `Automated = true`, also when the line was automated before.
    engine::Event IsAutomated;

    ENGINE_RECORD(BusinessState, Id, Name, Type, State, IsHidden, SpeedTier, PowerTier, MagicTier,
                  CurrentProduction, CurrentSpeed, CurrentProductionProgress, CurrentMagicChance,
                  CurrentMagicPower, StandBy, ProductionProgress, CashTrades, CashToCollect,
                  CashCollected, TradesCount, IsLocked, Automated, CurrentUnits);
};

} // namespace game::MagnorClasses
