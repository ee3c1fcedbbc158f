/*
 * Holds the player's progress in one record: plain members that change silently, and Observed
 * members that raise an event of the same record when they take a different value. Assigning a
 * worker or resource balance runs a private rule, which first moves the matching counters by the
 * difference, then stores the balance and raises its event. Listeners can therefore run in the
 * middle of an assignment. Loading and copying write values past these rules, so neither counts as
 * a gain or a spend. The list at the end names the members that are saved; the events are not
 * among them.
 */
#pragma once

#include "engine/DateTime.h"
#include "game/core/Observed.h"
#include "game/core/QuestTable.h"
#include "game/core/RewardModels.h"

namespace game::MagnorClasses {

/// The player's main save. Every feature reads and changes it directly. Members that nothing uses
/// stay, so that stored saves keep their shape.
struct PlayerSave : engine::Lifetime {
    // Has to be written out, because declaring the copy constructor suppresses the implicit one. A
    // new record has its numbers at 0 and its flags false.
    PlayerSave() = default;
    // Builds a fresh record first, so that each Observed has a setter bound to this record's own
    // events and rules, and only then takes the values. Observed has no copy constructor: a copied
    // setter would go on changing the record it came from.
    PlayerSave(const PlayerSave& other) : PlayerSave() { *this = other; }
    // Each Observed takes the other's value but keeps its own setter. Copying a record with 500
    // workers over one with 200 is thus no gain of 300: the rule does not run, and
    // LifetimeWorkersEarned is copied like the rest. Declaring the copies also leaves the record
    // without move operations, so a std::move of it copies.
    PlayerSave& operator=(const PlayerSave&) = default;

    /// Time away is measured from here.
    engine::DateTime SaveTime;
    engine::DateTime FirstLogin;
    engine::DateTime LocalTime;
    /// Real money spent so far, in US dollars.
    float VTD = 0;
    std::vector<std::string> Purchases;
    std::string CurrentVersion;
    int PlayerLevel = 0;
    float ActiveTimePlayed = 0;
    float EventActiveTimePlayed = 0;
    double Sessions = 0;
    double EventSessions = 0;
    int CurrentNetworth = 0;
    std::string CurrentLanguage;
    int DiamondsSpent = 0;
    int TotalPuffsCaught = 0;
    int PuffVideosWatched = 0;
    int VideosWatched = 0;
    int TimeTravelsUsed = 0;
    int TimeTravelHours = 0;
    int Shipments = 0;
    int ShipmentsWPS = 0;
    // Only B, C and D have such a flag; there is none for resource A.
    bool ResourceBUnlocked = false;
    bool ResourceCUnlocked = false;
    /// The factory.
    bool ResourceDUnlocked = false;
    bool Train1Unlocked = false;
    bool Train2Unlocked = false;
    bool Train3Unlocked = false;
    bool Train4Unlocked = false;
    bool Train5Unlocked = false;
    std::string PuffSpawns;
    std::string PuffDrop;
    bool ProductionBoost = false;
    float ProductionBoostTimeLeft = 0;
    int FreeChestProgress = 0;
    std::vector<std::string> ClaimedRankRewards;
    engine::OrderedMap<int, std::vector<DisplayRewardModel>> FreeChestRewards;
    std::vector<engine::DateTime> FreeChestTimes;
    std::vector<std::string> PurchasedItems;
    std::vector<std::string> RequestedDrops;
    /// Cards that a chest has revealed before.
    std::vector<std::string> IsNewChests;
    /// Cards whose "new" notice has been seen.
    std::vector<std::string> IsNewUpgrade;
    engine::OrderedMap<int, std::vector<DailyLoginReward>> DailyLoginsCollected;
    int CompletedQuestsThisLevel = 0;
    int ResourceATrades = 0;
    int ResourceBTrades = 0;
    int ResourceCTrades = 0;
    double WorkersPerSecond = 0;
    int LastNetworthRank = 0;
    int HighestNetworthLeaderboardRankClaimed = 0;
    bool NetworthRewardsFirstEligible = false;

    double LifetimeInvestedCash = 0;
    // SetWorkerUnits adds each gain here: a balance that goes from 100 to 130 adds 30. A spend
    // does not lower it.
    double LifetimeWorkersEarned = 0;
    // Separate from CardsCollected, which a quest sets back to 0. No rule of this record keeps the
    // two in step.
    double LifetimeCardsCollected = 0;
    int LifetimeQuestsCompleted = 0;
    int LifetimeFactoryGoods = 0;
    double LifetimeInvestmentCashCollected = 0;
    int LifetimeInvestmentsActivated = 0;
    int LifetimeResearchCompleted = 0;
    int LifetimeFreeChestsCollected = 0;
    int LifetimeChestsCollected = 0;
    int LifetimePuffsCollected = 0;
    int LifetimePurchases = 0;
    int LifetimeUpgradesCompleted = 0;
    int LifetimeTop1 = 0;
    int LifetimeTop5 = 0;
    int LifetimeTop10 = 0;
    int LifetimeTop50 = 0;
    int LifetimeTop100 = 0;
    int LifetimeTop10Percent = 0;
    std::vector<int> LifetimeEventsParticipated;

    // --- Despite their names, these are never reset ---
    int DailyCompleteQuests = 0;
    int DailyCompleteUpgrades = 0;
    int DailyCollectUpgradeCards = 0;
    int DailyOpenedChests = 0;
    int DailyCatchPuff = 0;
    int DailyProduceFactoryGoods = 0;
    double DailySpendCash = 0;
    double DailyEarnCash = 0;
    int DailyShipments = 0;
    // SetWorkerUnits adds each spend both here and to InvestedWorkers. A quest resets only the
    // latter, so the two drift apart.
    double DailyPlacedWorkers = 0;
    int DailyTimeTravelsUsed = 0;

    /// Per achievement type, the goals reached with their rewards.
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, DisplayRewardModel>>
        AchievementsProgress;
    QuestTable QuestStatData;
    /// "Pre", "Active", "Completed" or "Collected".
    SharedQuestTable QuestStates;
    bool QuestStatesMigrated = false;
    bool LicenseAccepted = false;

    // --- Effects and levels of the upgrade families (UpgradeFamily.h finds them by card id) ---
    int B1SpeedMultiplier = 0;
    // The multipliers start at 0, not at 1, so a new record does not hold a neutral factor.
    int B1PowerMultiplier = 0;
    int B1MagicModifier = 0;
    int B1MagicPowerMultiplier = 0;
    int B1WorkersMultiplier = 0;
    float B1CashModifier = 0;
    int B2SpeedMultiplier = 0;
    int B2PowerMultiplier = 0;
    int B2MagicModifier = 0;
    int B2MagicPowerMultiplier = 0;
    int B2WorkersMultiplier = 0;
    float B2CashModifier = 0;
    int B3SpeedMultiplier = 0;
    int B3PowerMultiplier = 0;
    int B3MagicModifier = 0;
    int B3MagicPowerMultiplier = 0;
    int B3WorkersMultiplier = 0;
    float B3CashModifier = 0;
    int B4SpeedMultiplier = 0;
    int B4StorageModifier = 0;
    int B4LineModifier = 0;
    // A float, while the speed multipliers of the other families are whole numbers: a fraction is
    // kept here and would be cut off there.
    float B5SpeedMultiplier = 0;
    int B5TrainsModifer = 0;
    int B5WorkersMultiplier = 0;
    int GSpeedMultiplier = 0;
    int GPowerMultiplier = 0;
    int GMagicModifier = 0;
    int GMagicPowerMultiplier = 0;
    int GWorkersMultiplier = 0;
    float GCashModifier = 0;
    // Levels are stored next to the effects above, and the record derives neither from the other.
    // Assigning a level leaves its effect as it was.
    int B1SpeedLevel = 0;
    int B1PowerLevel = 0;
    int B1MagicChanceLevel = 0;
    int B1MagicPowerLevel = 0;
    int B1WorkersLevel = 0;
    int B1CashLevel = 0;
    int B2SpeedLevel = 0;
    int B2PowerLevel = 0;
    int B2MagicChanceLevel = 0;
    int B2MagicPowerLevel = 0;
    int B2WorkersLevel = 0;
    int B2CashLevel = 0;
    int B3SpeedLevel = 0;
    int B3PowerLevel = 0;
    int B3MagicChanceLevel = 0;
    int B3MagicPowerLevel = 0;
    int B3WorkersLevel = 0;
    int B3CashLevel = 0;
    int B4SpeedLevel = 0;
    int B4StorageLevel = 0;
    int B4LineLevel = 0;
    int B5SpeedLevel = 0;
    int B5TrainLevel = 0;
    int B5WorkersLevel = 0;
    int GSpeedLevel = 0;
    int GPowerLevel = 0;
    int GMagicChanceLevel = 0;
    int GMagicPowerLevel = 0;
    int GWorkersLevel = 0;
    int GCashLevel = 0;

    /// Settings, flags and queues, each owned by the feature that names its key.
    engine::OrderedMap<std::string, std::string> RuntimeVariables;
    /// A tutorial step is done when its key is present.
    engine::OrderedMap<std::string, bool> FTUESteps;

    // --- Raised when the value of the same name changes; never saved ---
    engine::Event NetworthLevelChanged;
    // Belongs to LifetimeQuests. The plain LifetimeQuestsCompleted changes without any
    // announcement.
    engine::Event LifetimeQuestsChanged;
    // SetWorkerUnits raises this last, so a listener sees the new balance and counters that have
    // already moved.
    engine::Event WorkerUnitsChanged;
    engine::Event ResourceAUnitsChanged;
    engine::Event ResourceBUnitsChanged;
    engine::Event ResourceCUnitsChanged;
    engine::Event CashCollectedChanged;
    // On a gain this comes before the balance is stored: when ResourceAUnits goes from 50 to 80, a
    // listener finds 30 more collected while the balance still reads 50.
    engine::Event ResourceACollectedChanged;
    engine::Event ResourceBCollectedChanged;
    engine::Event ResourceCCollectedChanged;
    engine::Event CardsCollectedChanged;
    engine::Event InvestmentsCollectedChanged;
    engine::Event InvestmentsCashCollectedChanged;
    engine::Event InvestmentsOwnedChanged;
    engine::Event BlueprintsCollectedChanged;
    engine::Event FactoryGoodsCollectedChanged;
    engine::Event UpgradesCollectedChanged;
    engine::Event PuffsCollectedChanged;
    engine::Event ShipmentsCollectedChanged;
    // On a spend this is raised while WorkerUnits still holds the old balance. If a listener
    // assigns the balance, the outer call still ends by storing the value it was given.
    engine::Event InvestedWorkersChanged;
    engine::Event InvestedCashChanged;

    // Its setter refers to itself and to the event, both inside this record, so it must stay where
    // it was built. Assigning the value it already has raises nothing.
    Observed<int> NetworthLevel{NetworthLevelChanged};
    Observed<int> LifetimeQuests{LifetimeQuestsChanged};

    // --- Balances; what is gained or spent also moves the counters ---
    Observed<double> WorkerUnits{[this](double units) { SetWorkerUnits(units); }};
    // The rule receives the wanted total, not the amount: subtracting 30 from a balance of 80
    // arrives here as 50.
    Observed<double> ResourceAUnits{[this](double units) {
        // The counter is declared further down, which works because the lambda runs on assignment
        // and not while the record is built. Assigning a balance in a member initializer would
        // reach a counter that does not exist yet.
        SetResource(ResourceAUnits, ResourceAUnitsChanged, ResourceACollected, units);
    }};
    Observed<double> ResourceBUnits{[this](double units) {
        // Balance, event and counter must belong to the same resource. The compiler does not
        // notice a mix-up, as their types are the same for all three.
        SetResource(ResourceBUnits, ResourceBUnitsChanged, ResourceBCollected, units);
    }};
    Observed<double> ResourceCUnits{[this](double units) {
        SetResource(ResourceCUnits, ResourceCUnitsChanged, ResourceCCollected, units);
    }};

    // --- Counters that a quest sets back to 0 when it starts ---
    Observed<double> CashCollected{CashCollectedChanged};
    // SetResource feeds this from the gains of ResourceAUnits. Code that raises the balance must
    // not add the amount here too, or it counts twice.
    Observed<double> ResourceACollected{ResourceACollectedChanged};
    Observed<double> ResourceBCollected{ResourceBCollectedChanged};
    Observed<double> ResourceCCollected{ResourceCCollectedChanged};
    // No rule of this record feeds the counters from here to ShipmentsCollected; they move only
    // when other code assigns them.
    Observed<int> CardsCollected{CardsCollectedChanged};
    Observed<int> InvestmentsCollected{InvestmentsCollectedChanged};
    Observed<int> InvestmentsCashCollected{InvestmentsCashCollectedChanged};
    Observed<int> InvestmentsOwned{InvestmentsOwnedChanged};
    Observed<int> BlueprintsCollected{BlueprintsCollectedChanged};
    Observed<int> FactoryGoodsCollected{FactoryGoodsCollectedChanged};
    Observed<int> UpgradesCollected{UpgradesCollectedChanged};
    Observed<int> PuffsCollected{PuffsCollectedChanged};
    Observed<int> ShipmentsCollected{ShipmentsCollectedChanged};
    Observed<double> InvestedWorkers{InvestedWorkersChanged};
    // Unlike InvestedWorkers, this follows no balance of the record, so code that spends cash has
    // to add the amount itself.
    Observed<double> InvestedCash{InvestedCashChanged};

    // A new member that should be saved has to be named here as well as declared. Observed members
    // are listed like plain ones.
    ENGINE_RECORD(
        PlayerSave, SaveTime, FirstLogin, LocalTime, VTD, Purchases, CurrentVersion, PlayerLevel,
        ActiveTimePlayed, EventActiveTimePlayed, Sessions, EventSessions, CurrentNetworth,
        CurrentLanguage, DiamondsSpent, TotalPuffsCaught, PuffVideosWatched, VideosWatched,
        TimeTravelsUsed, TimeTravelHours, Shipments, ShipmentsWPS, ResourceBUnlocked,
        ResourceCUnlocked, ResourceDUnlocked, Train1Unlocked, Train2Unlocked, Train3Unlocked,
        Train4Unlocked, Train5Unlocked, PuffSpawns, PuffDrop, ProductionBoost,
        ProductionBoostTimeLeft, FreeChestProgress, ClaimedRankRewards, FreeChestRewards,
        FreeChestTimes, PurchasedItems, RequestedDrops, IsNewChests, IsNewUpgrade,
        DailyLoginsCollected, CompletedQuestsThisLevel, ResourceATrades, ResourceBTrades,
        ResourceCTrades, WorkersPerSecond, LastNetworthRank, HighestNetworthLeaderboardRankClaimed,
        NetworthRewardsFirstEligible, LifetimeInvestedCash, LifetimeWorkersEarned,
        LifetimeCardsCollected, LifetimeQuestsCompleted, LifetimeFactoryGoods,
        LifetimeInvestmentCashCollected, LifetimeInvestmentsActivated, LifetimeResearchCompleted,
        LifetimeFreeChestsCollected, LifetimeChestsCollected, LifetimePuffsCollected,
        LifetimePurchases, LifetimeUpgradesCompleted, LifetimeTop1, LifetimeTop5, LifetimeTop10,
        LifetimeTop50, LifetimeTop100, LifetimeTop10Percent, LifetimeEventsParticipated,
        DailyCompleteQuests, DailyCompleteUpgrades, DailyCollectUpgradeCards, DailyOpenedChests,
        DailyCatchPuff, DailyProduceFactoryGoods, DailySpendCash, DailyEarnCash, DailyShipments,
        DailyPlacedWorkers, DailyTimeTravelsUsed, AchievementsProgress, QuestStatData, QuestStates,
        QuestStatesMigrated, LicenseAccepted, B1SpeedMultiplier, B1PowerMultiplier, B1MagicModifier,
        B1MagicPowerMultiplier, B1WorkersMultiplier, B1CashModifier, B2SpeedMultiplier,
        B2PowerMultiplier, B2MagicModifier, B2MagicPowerMultiplier, B2WorkersMultiplier,
        B2CashModifier, B3SpeedMultiplier, B3PowerMultiplier, B3MagicModifier,
        B3MagicPowerMultiplier, B3WorkersMultiplier, B3CashModifier, B4SpeedMultiplier,
        B4StorageModifier, B4LineModifier, B5SpeedMultiplier, B5TrainsModifer, B5WorkersMultiplier,
        GSpeedMultiplier, GPowerMultiplier, GMagicModifier, GMagicPowerMultiplier,
        GWorkersMultiplier, GCashModifier, B1SpeedLevel, B1PowerLevel, B1MagicChanceLevel,
        B1MagicPowerLevel, B1WorkersLevel, B1CashLevel, B2SpeedLevel, B2PowerLevel,
        B2MagicChanceLevel, B2MagicPowerLevel, B2WorkersLevel, B2CashLevel, B3SpeedLevel,
        B3PowerLevel, B3MagicChanceLevel, B3MagicPowerLevel, B3WorkersLevel, B3CashLevel,
        B4SpeedLevel, B4StorageLevel, B4LineLevel, B5SpeedLevel, B5TrainLevel, B5WorkersLevel,
        GSpeedLevel, GPowerLevel, GMagicChanceLevel, GMagicPowerLevel, GWorkersLevel, GCashLevel,
        RuntimeVariables, FTUESteps, NetworthLevel, LifetimeQuests, WorkerUnits, ResourceAUnits,
        ResourceBUnits, ResourceCUnits, CashCollected, ResourceACollected, ResourceBCollected,
        ResourceCCollected, CardsCollected, InvestmentsCollected, InvestmentsCashCollected,
        InvestmentsOwned, BlueprintsCollected, FactoryGoodsCollected, UpgradesCollected,
        PuffsCollected, ShipmentsCollected, InvestedWorkers, InvestedCash);

private:
    // Compares the wanted balance with the present one. From 100 to 70 it adds 30 to
    // InvestedWorkers and DailyPlacedWorkers; from 100 to 130 it adds 30 to LifetimeWorkersEarned;
    // an equal value moves and raises nothing. It has to finish with Store, since assigning
    // WorkerUnits would call this rule again without end.
    void SetWorkerUnits(double units);
    // Works only through its references, so one body serves the three resources. Only gains count:
    // from 50 to 80 adds 30 to the collected counter, from 80 to 50 leaves it alone. The balance
    // is written through Store for the same reason as in SetWorkerUnits.
    static void SetResource(Observed<double>& balance, const engine::Event& changed,
                            Observed<double>& collected, double units);
};

} // namespace game::MagnorClasses
