#pragma once

#include "engine/DateTime.h"
#include "engine/OrderedMap.h"
#include "engine/Record.h"
#include "game/core/Observed.h"
#include "game/core/RewardModels.h"

namespace game {

/// What the event's video dragons still have to give on one day of the run.
struct PuffDropsDay {
    /// Midnight (UTC) of the day.
    engine::DateTime Date;
    /// From 04:00 to 15:59, and from 16:00 to 03:59.
    std::vector<std::string> AM;
    std::vector<std::string> PM;
    ENGINE_RECORD(PuffDropsDay, Date, AM, PM);
};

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
    /// Kept for the backend's reports; the game leaves it as it is.
    engine::DateTime FirstLoadTime;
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
    /// Real-money spend, recorded by the purchase flow.
    int USDSpent = 0;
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
    /// Shipments completed by the event's trains.
    int Shipments = 0;
    /// What the collected trains add to the workers per second, after the depot's and the global
    /// workers cards; `ShipmentsWorkers` is the trains' own sum.
    int ShipmentsWPS = 0;
    int BuildingAWPS = 1;
    int BuildingBWPS = 0;
    int BuildingCWPS = 0;
    /// Kept for the backend; the event's lines take no blueprints.
    int ResourceABlueprints = 0;
    int ResourceBBlueprints = 0;
    int ResourceCBlueprints = 0;
    bool ResourceBUnlocked = false;
    bool ResourceCUnlocked = false;
    /// Kept for the backend and the quests; the depot's lanes keep their own state.
    bool Train1Unlocked = false;
    bool Train2Unlocked = false;
    bool Train3Unlocked = false;
    bool Train4Unlocked = false;
    bool Train5Unlocked = false;

    // --- Flying bonus, boost and trades ---
    /// {"LastSet": date, "SpawnTime": seconds}; empty until the first spawn.
    std::string PuffSpawns;
    std::optional<std::string> PuffDrop;
    /// Read by the backend's level report; the game leaves it as it is.
    int DollarsSpent = 0;
    std::vector<PuffDropsDay> PuffDropData;
    bool ProductionBoost = false;
    float ProductionBoostTimeLeft = 0;
    /// Kept for the backend; the game leaves it as it is.
    int CompletedQuestsThisLevel = 0;
    int ResourceATrades = 0;
    int ResourceBTrades = 0;
    int ResourceCTrades = 0;
    double WorkersPerSecond = 0;
    std::vector<std::string> IsNewChests;
    std::vector<std::string> IsNewUpgrade;
    std::vector<std::string> Purchases;
    engine::OrderedMap<int, engine::OrderedMap<int, std::string>> QuestStates;
    /// Per quest that became active: {"TimeStamp", "ActiveTimePlayed"} of its start, as JSON.
    engine::OrderedMap<int, engine::OrderedMap<int, std::string>> QuestStatData;
    /// Set once `QuestStates` has been taken from the quest document of the scene that made it.
    bool QuestStatesCopied = false;
    int TotalQuestsCompleted = 0;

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

    /// The factory's card chain, which the event has no factory for: kept as stored.
    int B4SpeedMultiplier = 0;
    int B4StorageModifier = 0;
    int B4LineModifier = 0;
    int B4SpeedLevel = 0;
    int B4StorageLevel = 0;
    int B4LineLevel = 0;

    // --- The card chains' own fields: levels and effects that the lines above leave out, the
    // depot's chain, and the cards held of each building and global upgrade ---
    int B1SpeedLevel = 0;
    int B2SpeedLevel = 0;
    int B3SpeedLevel = 0;
    int B1PowerMultiplier = 1;
    int B2PowerMultiplier = 1;
    int B3PowerMultiplier = 1;
    int B1MagicModifier = 0;
    int B2MagicModifier = 0;
    int B3MagicModifier = 0;
    float B1CashModifier = 0;
    float B2CashModifier = 0;
    float B3CashModifier = 0;
    int B5SpeedLevel = 0;
    int B5WorkersLevel = 0;
    int B5TrainLevel = 0;
    float B5SpeedMultiplier = 0;
    int B5WorkersMultiplier = 1;
    /// The stored key is misspelt.
    int B5TrainsModifer = 0;
    int GSpeedMultiplier = 1;
    int GPowerMultiplier = 1;
    int GMagicModifier = 0;
    int GMagicPowerMultiplier = 1;
    int GWorkersMultiplier = 1;
    float GCashModifier = 0;
    int B1Speed = 0, B1Power = 0, B1MagicChance = 0, B1MagicPower = 0, B1Workers = 0, B1Cash = 0;
    int B2Speed = 0, B2Power = 0, B2MagicChance = 0, B2MagicPower = 0, B2Workers = 0, B2Cash = 0;
    int B3Speed = 0, B3Power = 0, B3MagicChance = 0, B3MagicPower = 0, B3Workers = 0, B3Cash = 0;
    int B5Speed = 0, B5Workers = 0;
    int GSpeed = 0, GPower = 0, GMagicChance = 0, GMagicPower = 0, GWorkers = 0, GCash = 0;

    /// The production cards held of each line: building A has six lines, B five and C four.
    int R1P1Speed = 0, R1P1Power = 0;
    int R1P2Speed = 0, R1P2Power = 0;
    int R1P3Speed = 0, R1P3Power = 0;
    int R1P4Speed = 0, R1P4Power = 0;
    int R1P5Speed = 0, R1P5Power = 0;
    int R1P6Speed = 0, R1P6Power = 0;
    int R2P1Speed = 0, R2P1Power = 0;
    int R2P2Speed = 0, R2P2Power = 0;
    int R2P3Speed = 0, R2P3Power = 0;
    int R2P4Speed = 0, R2P4Power = 0;
    int R2P5Speed = 0, R2P5Power = 0;
    int R3P1Speed = 0, R3P1Power = 0;
    int R3P2Speed = 0, R3P2Power = 0;
    int R3P3Speed = 0, R3P3Power = 0;
    int R3P4Speed = 0, R3P4Power = 0;

    // --- The timed free chests ---
    /// When the queued chests become ready, oldest first, on the device's clock.
    std::vector<engine::DateTime> FreeChestTimes;
    /// The number of the next chest to open, 1 to 99, which picks its kind.
    int FreeChestProgress = 1;
    bool FreeChestInitialized = false;
    /// Null unless the backend wrote it; the chests read theirs from the server.
    std::optional<engine::OrderedMap<int, std::vector<DisplayRewardModel>>> FreeChestRewards;

    // --- The global upgrades of the event's catalog: level, cards held and the effect ---
    int BuildingASpeedMultiplier = 1;
    int BuildingAPowerMultiplier = 1;
    int BuildingAMagicModifier = 1;
    int BuildingAWorkersMultiplier = 1;
    int BuildingASpeedLevel = 0;
    int BuildingAPowerLevel = 0;
    int BuildingAMagicLevel = 0;
    int BuildingAWorkersLevel = 0;
    int BuildingASpeedUnits = 0;
    int BuildingAPowerUnits = 0;
    int BuildingAMagicUnits = 0;
    int BuildingAWorkersUnits = 0;
    int BuildingBSpeedMultiplier = 1;
    int BuildingBPowerMultiplier = 1;
    int BuildingBMagicModifier = 1;
    int BuildingBWorkersMultiplier = 1;
    int BuildingBSpeedLevel = 0;
    int BuildingBPowerLevel = 0;
    int BuildingBMagicLevel = 0;
    int BuildingBWorkersLevel = 0;
    int BuildingBSpeedUnits = 0;
    int BuildingBPowerUnits = 0;
    int BuildingBMagicUnits = 0;
    int BuildingBWorkersUnits = 0;
    int BuildingCSpeedMultiplier = 1;
    int BuildingCPowerMultiplier = 1;
    int BuildingCMagicModifier = 1;
    int BuildingCWorkersMultiplier = 1;
    int BuildingCSpeedLevel = 0;
    int BuildingCPowerLevel = 0;
    int BuildingCMagicLevel = 0;
    int BuildingCWorkersLevel = 0;
    int BuildingCSpeedUnits = 0;
    int BuildingCPowerUnits = 0;
    int BuildingCMagicUnits = 0;
    int BuildingCWorkersUnits = 0;
    int DepotSpeedLevel = 0;
    float DepotSpeedModifier = 0;
    /// Each level is one more train; the level is the effect.
    int DepotTrainLevel = 0;
    int DepotSpeedUnits = 0;
    int DepotTrainUnits = 0;
    int GlobalSpeedLevel = 0;
    int GlobalSpeedMultiplier = 1;
    int GlobalPowerLevel = 0;
    int GlobalPowerMultiplier = 1;
    int GlobalMagicLevel = 0;
    int GlobalMagicModifier = 0;
    int GlobalWorkersLevel = 0;
    int GlobalWorkersMultiplier = 1;
    int GlobalSpeedUnits = 0;
    int GlobalPowerUnits = 0;
    int GlobalMagicUnits = 0;
    int GlobalWorkersUnits = 0;

    /// The workers per second that the collected trains brought, before any card.
    int ShipmentsWorkers = 0;

    /// "MusicVol", "EffectsVol" and the queues of purchases and rewards being granted.
    engine::OrderedMap<std::string, std::string> RuntimeVariables;

    // clang-format off
    ENGINE_RECORD(EventPlayerSave, SaveTime, EventStartTime, CurrentVersion, CurrentEvent,
                  CurrentEventInstanceId, PlayerLevel, CurrentEventPoints, CurrentEventRank,
                  CurrentEventPosition, TimePlayed, Sessions, DiamondsSpent, TotalPuffsCaught,
                  PuffVideosWatched, VideosWatched, TimeTravelsUsed, TimeTravelHours,
                  ActiveTimePlayed, WorkerUnits, CashUnits, ResourceAUnits, ResourceBUnits,
                  ResourceCUnits, ShipmentsWPS, BuildingAWPS, BuildingBWPS, BuildingCWPS,
                  ResourceBUnlocked, ResourceCUnlocked, PuffSpawns, PuffDrop, PuffDropData, ProductionBoost,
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
                  GMagicPowerLevel, GWorkersLevel, GCashLevel, RuntimeVariables,
                  B1SpeedLevel, B2SpeedLevel, B3SpeedLevel, B1PowerMultiplier, B2PowerMultiplier,
                  B3PowerMultiplier, B1MagicModifier, B2MagicModifier, B3MagicModifier,
                  B1CashModifier, B2CashModifier, B3CashModifier, B5SpeedLevel, B5WorkersLevel,
                  B5TrainLevel, B5SpeedMultiplier, B5WorkersMultiplier, B5TrainsModifer,
                  GSpeedMultiplier, GPowerMultiplier, GMagicModifier, GMagicPowerMultiplier,
                  GWorkersMultiplier, GCashModifier, B1Speed, B1Power, B1MagicChance, B1MagicPower,
                  B1Workers, B1Cash, B2Speed, B2Power, B2MagicChance, B2MagicPower, B2Workers,
                  B2Cash, B3Speed, B3Power, B3MagicChance, B3MagicPower, B3Workers, B3Cash, B5Speed,
                  B5Workers, GSpeed, GPower, GMagicChance, GMagicPower, GWorkers, GCash, R1P1Speed,
                  R1P1Power, R1P2Speed, R1P2Power, R1P3Speed, R1P3Power, R1P4Speed, R1P4Power,
                  R1P5Speed, R1P5Power, R1P6Speed, R1P6Power, R2P1Speed, R2P1Power, R2P2Speed,
                  R2P2Power, R2P3Speed, R2P3Power, R2P4Speed, R2P4Power, R2P5Speed, R2P5Power,
                  R3P1Speed, R3P1Power, R3P2Speed, R3P2Power, R3P3Speed, R3P3Power, R3P4Speed,
                  R3P4Power, QuestStatData, QuestStatesCopied, TotalQuestsCompleted, FreeChestTimes, FreeChestProgress,
                  FreeChestInitialized,
                  BuildingASpeedMultiplier, BuildingAPowerMultiplier, BuildingAMagicModifier,
                  BuildingAWorkersMultiplier, BuildingASpeedLevel, BuildingAPowerLevel,
                  BuildingAMagicLevel, BuildingAWorkersLevel, BuildingASpeedUnits,
                  BuildingAPowerUnits, BuildingAMagicUnits, BuildingAWorkersUnits,
                  BuildingBSpeedMultiplier, BuildingBPowerMultiplier, BuildingBMagicModifier,
                  BuildingBWorkersMultiplier, BuildingBSpeedLevel, BuildingBPowerLevel,
                  BuildingBMagicLevel, BuildingBWorkersLevel, BuildingBSpeedUnits,
                  BuildingBPowerUnits, BuildingBMagicUnits, BuildingBWorkersUnits,
                  BuildingCSpeedMultiplier, BuildingCPowerMultiplier, BuildingCMagicModifier,
                  BuildingCWorkersMultiplier, BuildingCSpeedLevel, BuildingCPowerLevel,
                  BuildingCMagicLevel, BuildingCWorkersLevel, BuildingCSpeedUnits,
                  BuildingCPowerUnits, BuildingCMagicUnits, BuildingCWorkersUnits,
                  DepotSpeedLevel, DepotSpeedModifier, DepotTrainLevel, DepotSpeedUnits,
                  DepotTrainUnits, GlobalSpeedLevel, GlobalSpeedMultiplier, GlobalPowerLevel,
                  GlobalPowerMultiplier, GlobalMagicLevel, GlobalMagicModifier, GlobalWorkersLevel,
                  GlobalWorkersMultiplier, GlobalSpeedUnits, GlobalPowerUnits, GlobalMagicUnits,
                  GlobalWorkersUnits, ShipmentsWorkers, FirstLoadTime, USDSpent, Shipments,
                  ResourceABlueprints, ResourceBBlueprints, ResourceCBlueprints, Train1Unlocked,
                  Train2Unlocked, Train3Unlocked, Train4Unlocked, Train5Unlocked, DollarsSpent,
                  CompletedQuestsThisLevel, B4SpeedMultiplier, B4StorageModifier, B4LineModifier,
                  B4SpeedLevel, B4StorageLevel, B4LineLevel, FreeChestRewards);
    // clang-format on
};

} // namespace game
