#pragma once

#include "engine/Json.h"

namespace game {

/// One super manager.
struct SuperManagerModel {
    /// Throws engine::JsonError when a member is missing, or a flag or number does not parse. Dates
    /// and the timer that do not parse stay at zero.
    static SuperManagerModel FromObject(const engine::Json& object);

    bool IsAssigned = false;
    bool IsCooldown = false;
    bool IsNew = false;
    bool WasDropped = false;
    int Id = 0;
    std::string DisplayName;
    std::string IconName;
    std::string Rarity;
    /// "Power", "Speed" or "Magic".
    std::string Type;
    int Multiplier = 0;
    /// Minutes the manager works.
    int Time = 0;
    engine::DateTime SetTime;
    engine::DateTime EndTime;
    engine::DateTime CooldownEndTime;
    float CurrentTimer = 0;
    /// The line it works on.
    std::string AssignedTo;

    ENGINE_RECORD(SuperManagerModel, IsAssigned, IsCooldown, IsNew, WasDropped, Id, DisplayName,
                  IconName, Rarity, Type, Multiplier, Time, SetTime, EndTime, CooldownEndTime,
                  CurrentTimer, AssignedTo);
};

/// The tuning of the super managers.
struct SuperManagerSettings {
    bool IsEnabled = true;
    bool IsDroppable = true;
    bool AvailablePawnshop = true;
    int BaseCooldown = 1;
    float EpicCooldown = 1;
    float LegendaryCooldown = 1;
    /// These four are keyed "UncommonMin", "UncommonMax", "EpicMin" and so on.
    engine::OrderedMap<std::string, int> PowerVariables;
    engine::OrderedMap<std::string, int> SpeedVariables;
    engine::OrderedMap<std::string, int> MagicVariables;
    engine::OrderedMap<std::string, int> TimeVariables;
    /// By "Uncommon", "Epic" and "Legendary".
    engine::OrderedMap<std::string, int> Chances;
    /// In cash, by the number bought before: "0" to "14".
    engine::OrderedMap<std::string, int> Prices;

    ENGINE_RECORD(SuperManagerSettings, IsEnabled, IsDroppable, AvailablePawnshop, BaseCooldown,
                  EpicCooldown, LegendaryCooldown, PowerVariables, SpeedVariables, MagicVariables,
                  TimeVariables, Chances, Prices);
};

} // namespace game
