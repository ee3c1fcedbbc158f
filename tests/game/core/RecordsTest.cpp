/*
 * Exercises the game's data records on their own, without a running game. One group sends records
 * through JSON and back and pins keys, order and values; the RecordEvents fixture assigns to
 * fields of a save or a production line and checks which events fire, in which order, and which
 * counters move. The rest covers the table that ties upgrade ids to save fields, the growth of
 * investment multipliers, and how leniently a super manager is read.
 */
#include "engine/Json.h"
#include "game/core/BusinessState.h"
#include "game/core/InvestmentRecords.h"
#include "game/core/InvestmentUpgrade.h"
#include "game/core/OfferRecords.h"
#include "game/core/SuperManagerModels.h"
#include "game/core/UpgradeFamily.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace MagnorClasses;
using engine::Json;

// The keys of a stored save in their exact order and spelling; adding, removing or moving a stored
// member of PlayerSave needs the same change here. Each name is followed by a space, the last one
// too, because the compared string is built that way, and adjacent literals would otherwise run
// two names together.
constexpr const char* saveKeys =
    "SaveTime FirstLogin LocalTime VTD Purchases CurrentVersion PlayerLevel ActiveTimePlayed "
    "EventActiveTimePlayed Sessions EventSessions CurrentNetworth CurrentLanguage "
    "DiamondsSpent TotalPuffsCaught PuffVideosWatched VideosWatched TimeTravelsUsed "
    "TimeTravelHours Shipments ShipmentsWPS ResourceBUnlocked ResourceCUnlocked "
    "ResourceDUnlocked Train1Unlocked Train2Unlocked Train3Unlocked Train4Unlocked "
    "Train5Unlocked PuffSpawns PuffDrop ProductionBoost ProductionBoostTimeLeft "
    "FreeChestProgress ClaimedRankRewards FreeChestRewards FreeChestTimes PurchasedItems "
    "RequestedDrops IsNewChests IsNewUpgrade DailyLoginsCollected CompletedQuestsThisLevel "
    "ResourceATrades ResourceBTrades ResourceCTrades WorkersPerSecond LastNetworthRank "
    "HighestNetworthLeaderboardRankClaimed NetworthRewardsFirstEligible LifetimeInvestedCash "
    "LifetimeWorkersEarned LifetimeCardsCollected LifetimeQuestsCompleted "
    "LifetimeFactoryGoods LifetimeInvestmentCashCollected LifetimeInvestmentsActivated "
    "LifetimeResearchCompleted LifetimeFreeChestsCollected LifetimeChestsCollected "
    "LifetimePuffsCollected LifetimePurchases LifetimeUpgradesCompleted LifetimeTop1 "
    "LifetimeTop5 LifetimeTop10 LifetimeTop50 LifetimeTop100 LifetimeTop10Percent "
    "LifetimeEventsParticipated DailyCompleteQuests DailyCompleteUpgrades "
    "DailyCollectUpgradeCards DailyOpenedChests DailyCatchPuff DailyProduceFactoryGoods "
    "DailySpendCash DailyEarnCash DailyShipments DailyPlacedWorkers DailyTimeTravelsUsed "
    "AchievementsProgress QuestStatData QuestStates QuestStatesMigrated LicenseAccepted "
    "B1SpeedMultiplier B1PowerMultiplier B1MagicModifier B1MagicPowerMultiplier "
    "B1WorkersMultiplier B1CashModifier B2SpeedMultiplier B2PowerMultiplier B2MagicModifier "
    "B2MagicPowerMultiplier B2WorkersMultiplier B2CashModifier B3SpeedMultiplier "
    "B3PowerMultiplier B3MagicModifier B3MagicPowerMultiplier B3WorkersMultiplier "
    "B3CashModifier B4SpeedMultiplier B4StorageModifier B4LineModifier B5SpeedMultiplier "
    "B5TrainsModifer B5WorkersMultiplier GSpeedMultiplier GPowerMultiplier GMagicModifier "
    "GMagicPowerMultiplier GWorkersMultiplier GCashModifier B1SpeedLevel B1PowerLevel "
    "B1MagicChanceLevel B1MagicPowerLevel B1WorkersLevel B1CashLevel B2SpeedLevel "
    "B2PowerLevel B2MagicChanceLevel B2MagicPowerLevel B2WorkersLevel B2CashLevel "
    "B3SpeedLevel B3PowerLevel B3MagicChanceLevel B3MagicPowerLevel B3WorkersLevel "
    "B3CashLevel B4SpeedLevel B4StorageLevel B4LineLevel B5SpeedLevel B5TrainLevel "
    "B5WorkersLevel GSpeedLevel GPowerLevel GMagicChanceLevel GMagicPowerLevel GWorkersLevel "
    "GCashLevel RuntimeVariables FTUESteps NetworthLevel LifetimeQuests WorkerUnits "
    "ResourceAUnits ResourceBUnits ResourceCUnits CashCollected ResourceACollected "
    "ResourceBCollected ResourceCCollected CardsCollected InvestmentsCollected "
    "InvestmentsCashCollected InvestmentsOwned BlueprintsCollected FactoryGoodsCollected "
    "UpgradesCollected PuffsCollected ShipmentsCollected InvestedWorkers InvestedCash ";

/// Gives every plain member a value of its own, and expects the same document back.
template <class Record>
void ExpectRoundTrip(const std::string& expectedKeys, const Json& nested = Json::object()) {
    Json document = engine::ToJson(Record{});
    std::string keys;
    int next = 0;
    for (const auto& [key, value] : document.items()) {
        keys += key + " ";
        ++next;
        if (value.is_number()) {
            // The value comes from the position, so two mixed-up numbers show: the third key gets
            // 3 or, if fractional, 3.5, which an integer could not hold.
            value = value.is_number_float() ? Json(next + 0.5) : Json(next);
        } else if (value.is_boolean()) {
            value = true;
        } else if (value.is_string()) {
            // Dates and plain texts both appear as strings, so a valid timestamp suits either; the
            // first key would get the year 2001.
            value = fmt::format("{}-03-14T17:07:09.25Z", 2000 + next);
        }
    }
    // The loop leaves arrays and objects as they were; those to be tested filled come from nested,
    // whose values replace the ones under the same top-level keys.
    document.update(nested);
    EXPECT_EQ(keys, expectedKeys);
    // Comparing text rather than parsed values makes key order and number format count.
    EXPECT_EQ(engine::ToJsonText(engine::FromJson<Record>(document)), document.dump());
}

TEST(Records, StoredDocumentsKeepTheirKeysOrderAndValues) {
    ExpectRoundTrip<PlayerSave>(saveKeys, Json::parse(R"({
        "QuestStates": {"2": {"3": "Active", "1": "Collected"}},
        "DailyLoginsCollected": {"1": [{"ItemName": "cash", "Quantity": 5, "Rarity": "common"}]},
        "AchievementsProgress": {"Puffs": {"5": {"rewardType": "a", "rarity": "b", "quantity": "1"}}},
        "FreeChestTimes": ["2024-03-14T17:07:09Z"],
        "FTUESteps": {"Tap": true, "Intro": false}})"));
    ExpectRoundTrip<BusinessState>(
        "Id Name Type State IsHidden SpeedTier PowerTier MagicTier CurrentProduction CurrentSpeed "
        "CurrentProductionProgress CurrentMagicChance CurrentMagicPower StandBy ProductionProgress "
        "CashTrades CashToCollect CashCollected TradesCount IsLocked Automated CurrentUnits ");
    ExpectRoundTrip<InvestmentState>(
        "Name Type Category State CurrentProgress Ticks ToCollect Level IsActive "
        "ActiveTimeRemaining Purchased ProductionPerTick CurrentMultiplier ");
    ExpectRoundTrip<SpecialOfferState>("CatalogId Type Category StartTime EndTime IsActive "
                                       "IsExpired LastChance TimeLeft TimesPurchased ");
}

class RecordEvents : public testing::Test, public engine::Lifetime {
protected:
    void Listen(engine::Event& event, const std::string& name) {
        event.Subscribe(this, [this, name] { heard += name + " "; });
    }
    // Empties the log as it returns it, so each check covers just the events since the previous
    // one.
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
    PlayerSave save;
};

TEST_F(RecordEvents, WorkersAreCountedAsEarnedOrPlaced) {
    Listen(save.WorkerUnitsChanged, "units");
    Listen(save.InvestedWorkersChanged, "invested");

    // 0 to 10 earns 10, the repeated 10 is silent, and the drop to 4 counts 6 as placed without
    // lowering what was earned. The invested event comes before the units event.
    save.WorkerUnits = 10;
    save.WorkerUnits = 10;
    EXPECT_EQ(Heard(), "units ");
    save.WorkerUnits -= 6;
    EXPECT_EQ(Heard(), "invested units ");

    EXPECT_EQ(save.LifetimeWorkersEarned, 10);
    EXPECT_EQ(save.InvestedWorkers.Get(), 6);
    EXPECT_EQ(save.DailyPlacedWorkers, 6);
}

TEST_F(RecordEvents, OnlyAGainOfAResourceIsCollected) {
    Listen(save.ResourceCUnitsChanged, "units");
    Listen(save.ResourceCCollectedChanged, "collected");

    save.ResourceCUnits = 100;
    EXPECT_EQ(Heard(), "collected units ");
    // Falling from 100 to 40 changes the units but not the collected total, which stays 100.
    save.ResourceCUnits = 40;
    EXPECT_EQ(Heard(), "units ");

    EXPECT_EQ(save.ResourceCCollected.Get(), 100);
    EXPECT_EQ(save.ResourceBCollected.Get(), 0);
}

TEST_F(RecordEvents, ALineAnnouncesEveryUnlockAndAutomation) {
    BusinessState line;
    Listen(line.Unlocked, "unlocked");
    Listen(line.IsAutomated, "automated");

    // Repeated values count here, unlike with worker units: each false for IsLocked announces an
    // unlock and each true for Automated an automation, two of each in four rounds.
    for (const bool value : {false, false, true, true}) {
        line.IsLocked = value;
        line.Automated = value;
    }

    EXPECT_EQ(Heard(), "unlocked unlocked automated automated ");
}

TEST_F(RecordEvents, ACopiedLineAnnouncesOnItsOwnEventsAndKeepsTheValues) {
    BusinessState line;
    line.CurrentUnits = 4;
    line.Automated = true;
    line.CurrentProductionProgress = 0.5;
    Listen(line.CurrentUnitsChanged, "original");

    // Changing the copy must reach its own listeners and leave the original's silent; fields still
    // tied to the source would log "original" instead of "units".
    BusinessState copy = line;
    Listen(copy.CurrentUnitsChanged, "units");
    Listen(copy.Unlocked, "unlocked");
    copy.CurrentUnits += 1;
    copy.IsLocked = false;

    EXPECT_EQ(Heard(), "units unlocked ");
    EXPECT_EQ(copy.CurrentUnits.Get(), 5);
    EXPECT_TRUE(copy.Automated);
    EXPECT_EQ(copy.CurrentProductionProgress, 0.5);
    EXPECT_EQ(line.CurrentUnits.Get(), 4);
}

TEST_F(RecordEvents, ACopyKeepsItsOwnCountersAndListeners) {
    save.WorkerUnits = 5;
    Listen(save.WorkerUnitsChanged, "original");

    // The listener stays behind with the original, hence the empty log, while the count goes
    // along: 5 earned plus 2 makes 7 in the copy.
    PlayerSave copy = save;
    copy.WorkerUnits += 2;

    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(copy.LifetimeWorkersEarned, 7);
    EXPECT_EQ(save.LifetimeWorkersEarned, 5);
}

TEST(Records, EachUpgradeFamilyHasTheSaveFieldsOfItsOwnId) {
    MagnorClasses::GlobalVariables tables;
    std::set<std::string> effectKeys;
    for (const UpgradeFamily& family : UpgradeFamilies()) {
        PlayerSave save;
        // Level 2 picks the third entry, 77; the zeros before it would reveal an index one too
        // low.
        tables.*family.effects = {0, 0, 77};
        save.*family.level = 2;
        family.ApplyLevel(save, tables);

        const Json stored = engine::ToJson(save);
        EXPECT_EQ(stored.at(std::string(family.id) + "Level"), 2) << family.id;
        for (const auto& [key, value] : stored.items()) {
            // Effect fields are not named exactly after the id, so just its first three characters
            // are compared: B2Speed gives B2S, which fits B2SpeedMultiplier.
            if (value == 77 && key.starts_with(family.id.substr(0, 3))) {
                effectKeys.insert(key);
            }
        }
    }
    // The set drops repeats, so two families writing to one field would leave fewer than 30.
    EXPECT_EQ(effectKeys.size(), 30U);
}

TEST(Records, InvestmentsGrowByTheirGroupsRule) {
    // The group decides the rule: 2 with 25 gives 2.5, while 1.5 with 3 gives 4. Halves are exact
    // in binary, so comparing floats for equality works.
    EXPECT_EQ(UpgradedMultiplier(GroupOfInvestment("Beach House"), 2, 25), 2.5F);
    EXPECT_EQ(UpgradedMultiplier(GroupOfInvestment("Campsite"), 1.5F, 3), 4);
}

TEST(Records, ASuperManagerForgivesDatesButNotNumbers) {
    Json object = Json::parse(R"({"IsAssigned": "True", "IsNew": false, "Id": "7",
        "DisplayName": "Ada", "IconName": "a", "Rarity": "epic", "Type": "Speed", "Multiplier": 4,
        "Time": 1800.5, "SetTime": "soon", "EndTime": "3/14/2024 5:07:09 PM",
        "CooldownEndTime": "", "CurrentTimer": "abc", "AssignedTo": "Plants"})");

    // The texts "True" and "7" are accepted, 1800.5 loses its fraction, an unreadable date becomes
    // the default DateTime and an unreadable timer 0; 5 PM is read as hour 17.
    const auto model = SuperManagerModel::FromObject(object);
    EXPECT_TRUE(model.IsAssigned);
    EXPECT_EQ(model.Time, 1800);
    EXPECT_EQ(model.SetTime, engine::DateTime{});
    EXPECT_EQ(model.EndTime.Hour(), 17);
    EXPECT_EQ(model.CurrentTimer, 0);

    object["Id"] = "seven";
    EXPECT_THROW(SuperManagerModel::FromObject(object), engine::JsonError);
    // The id is made valid again so that the next exception can come only from the missing
    // AssignedTo.
    object["Id"] = 7;
    object.erase("AssignedTo");
    EXPECT_THROW(SuperManagerModel::FromObject(object), engine::JsonError);
}

} // namespace
} // namespace game
