#pragma once

#include "engine/DateTime.h"
#include "engine/OrderedMap.h"
#include "engine/Record.h"
#include "game/core/Observed.h"

namespace game {

/// The player's save of the running live event, "EventPlayerSave". The event's wallet mirrors its
/// amounts here; the counters announce every change for the event's quests.
struct EventPlayerSave : engine::Lifetime {
    EventPlayerSave() = default;
    EventPlayerSave(const EventPlayerSave& other) : EventPlayerSave() { *this = other; }
    EventPlayerSave& operator=(const EventPlayerSave&) = default;

    // --- Times, identity and statistics ---
    /// Stamped every second by the device's clock; the time away is measured from it.
    engine::DateTime SaveTime;
    engine::DateTime EventStartTime;
    std::string CurrentVersion;
    /// The scene and the run that this save was made in.
    std::string CurrentEvent;
    int CurrentEventInstanceId = 0;
    int PlayerLevel = 1;
    int CurrentEventPoints = 0;
    std::string CurrentEventRank;
    int CurrentEventPosition = 0;
    double TimePlayed = 0;
    /// One more for each catch-up of more than half a minute.
    double Sessions = 1;
    int DiamondsSpent = 0;
    int TotalPuffsCaught = 0;
    int PuffVideosWatched = 0;
    int VideosWatched = 0;
    int TimeTravelsUsed = 0;
    int TimeTravelHours = 0;
    float ActiveTimePlayed = 0;

    // --- Wallet, workers and buildings ---
    double WorkerUnits = 1;
    double CashUnits = 0;
    double ResourceAUnits = 0;
    double ResourceBUnits = 0;
    double ResourceCUnits = 0;
    int ShipmentsWPS = 0;
    int BuildingAWPS = 1;
    int BuildingBWPS = 0;
    int BuildingCWPS = 0;
    bool ResourceBUnlocked = false;
    bool ResourceCUnlocked = false;

    // --- Flying bonus, boost and trades ---
    /// {"LastSet": date, "SpawnTime": seconds}; empty until the first spawn.
    std::string PuffSpawns;
    std::optional<std::string> PuffDrop;
    bool ProductionBoost = false;
    float ProductionBoostTimeLeft = 0;
    int ResourceATrades = 0;
    int ResourceBTrades = 0;
    int ResourceCTrades = 0;
    double WorkersPerSecond = 0;
    std::vector<std::string> IsNewChests;
    std::vector<std::string> IsNewUpgrade;
    std::vector<std::string> Purchases;
    engine::OrderedMap<int, engine::OrderedMap<int, std::string>> QuestStates;

    // --- Progress counters ---
    engine::Event CashCollectedChanged;
    engine::Event ResourceACollectedChanged;
    engine::Event ResourceBCollectedChanged;
    engine::Event ResourceCCollectedChanged;
    engine::Event CardsCollectedChanged;
    engine::Event UpgradesCollectedChanged;
    engine::Event PuffsCollectedChanged;
    engine::Event ShipmentsCollectedChanged;
    engine::Event InvestedWorkersChanged;
    engine::Event InvestedCashChanged;
    Observed<double> CashCollected{CashCollectedChanged};
    Observed<double> ResourceACollected{ResourceACollectedChanged};
    Observed<double> ResourceBCollected{ResourceBCollectedChanged};
    Observed<double> ResourceCCollected{ResourceCCollectedChanged};
    Observed<int> CardsCollected{CardsCollectedChanged};
    Observed<int> UpgradesCollected{UpgradesCollectedChanged};
    Observed<int> PuffsCollected{PuffsCollectedChanged};
    Observed<int> ShipmentsCollected{ShipmentsCollectedChanged};
    Observed<double> InvestedWorkers{InvestedWorkersChanged};
    Observed<double> InvestedCash{InvestedCashChanged};

    // --- The card upgrades of the three buildings (B1 to B3) and the global chain ---
    int B1SpeedMultiplier = 1;
    int B1MagicPowerMultiplier = 1;
    int B1WorkersMultiplier = 1;
    int B2SpeedMultiplier = 1;
    int B2MagicPowerMultiplier = 1;
    int B2WorkersMultiplier = 1;
    int B3SpeedMultiplier = 1;
    int B3MagicPowerMultiplier = 1;
    int B3WorkersMultiplier = 1;
    int B1PowerLevel = 0;
    int B1MagicChanceLevel = 0;
    int B1MagicPowerLevel = 0;
    int B1WorkersLevel = 0;
    int B1CashLevel = 0;
    int B2PowerLevel = 0;
    int B2MagicChanceLevel = 0;
    int B2MagicPowerLevel = 0;
    int B2WorkersLevel = 0;
    int B2CashLevel = 0;
    int B3PowerLevel = 0;
    int B3MagicChanceLevel = 0;
    int B3MagicPowerLevel = 0;
    int B3WorkersLevel = 0;
    int B3CashLevel = 0;
    int GSpeedLevel = 0;
    int GPowerLevel = 0;
    int GMagicChanceLevel = 0;
    int GMagicPowerLevel = 0;
    int GWorkersLevel = 0;
    int GCashLevel = 0;

    // --- The timed free chests ---
    /// When the queued chests become ready, oldest first, on the device's clock.
    std::vector<engine::DateTime> FreeChestTimes;
    /// The number of the next chest to open, 1 to 99, which picks its kind.
    int FreeChestProgress = 1;
    bool FreeChestInitialized = false;

    /// "MusicVol", "EffectsVol" and the queues of purchases and rewards being granted.
    engine::OrderedMap<std::string, std::string> RuntimeVariables;

    ENGINE_RECORD(EventPlayerSave, SaveTime, EventStartTime, CurrentVersion, CurrentEvent,
                  CurrentEventInstanceId, PlayerLevel, CurrentEventPoints, CurrentEventRank,
                  CurrentEventPosition, TimePlayed, Sessions, DiamondsSpent, TotalPuffsCaught,
                  PuffVideosWatched, VideosWatched, TimeTravelsUsed, TimeTravelHours,
                  ActiveTimePlayed, WorkerUnits, CashUnits, ResourceAUnits, ResourceBUnits,
                  ResourceCUnits, ShipmentsWPS, BuildingAWPS, BuildingBWPS, BuildingCWPS,
                  ResourceBUnlocked, ResourceCUnlocked, PuffSpawns, PuffDrop, ProductionBoost,
                  ProductionBoostTimeLeft, ResourceATrades, ResourceBTrades, ResourceCTrades,
                  WorkersPerSecond, IsNewChests, IsNewUpgrade, Purchases, QuestStates,
                  CashCollected, ResourceACollected, ResourceBCollected, ResourceCCollected,
                  CardsCollected, UpgradesCollected, PuffsCollected, ShipmentsCollected,
                  InvestedWorkers, InvestedCash, B1SpeedMultiplier, B1MagicPowerMultiplier,
                  B1WorkersMultiplier, B2SpeedMultiplier, B2MagicPowerMultiplier,
                  B2WorkersMultiplier, B3SpeedMultiplier, B3MagicPowerMultiplier,
                  B3WorkersMultiplier, B1PowerLevel, B1MagicChanceLevel, B1MagicPowerLevel,
                  B1WorkersLevel, B1CashLevel, B2PowerLevel, B2MagicChanceLevel, B2MagicPowerLevel,
                  B2WorkersLevel, B2CashLevel, B3PowerLevel, B3MagicChanceLevel, B3MagicPowerLevel,
                  B3WorkersLevel, B3CashLevel, GSpeedLevel, GPowerLevel, GMagicChanceLevel,
                  GMagicPowerLevel, GWorkersLevel, GCashLevel, RuntimeVariables, FreeChestTimes,
                  FreeChestProgress, FreeChestInitialized);
};

} // namespace game
