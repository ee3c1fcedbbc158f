/*
 * Checks the factory from its cost and time formulas up to whole runs played through the
 * interface. The fixture writes a save before the game starts, opens the factory tab, and reads
 * lanes and stock from the live page. Production is tested across closing, pausing and a silent
 * time service, with the server's clock and the device's moved separately to show which one
 * counts. Other tests cover purchases, cards, odd saved data and the moments at which saving must
 * wait.
 */
#include "support/GameTest.h"

#include "engine/World.h"
#include "engine/ui/RichText.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/lanes/FactoryLane.h"
#include "game/production/TimeTravel.h"
#include "game/progression/quests/LevelComplete.h"

namespace game {
namespace {

TEST(LaneFormulas, UpgradesScaleAndRoundTheInputs) {
    const LaneSpeedUpgrade speed{1, 0, 0, 2, 2, 1};
    // Each case gives the good's type, its cost as digits and a power of ten, the upgrade row, the
    // percentage to pay, and the expected amount. In the first, 2.5 with power 3 is 2,500; times
    // 20 at 80 percent that makes 40,000. Fractions go up: 0.4 costs 1, one unit doubled at 30
    // percent is 0.6 and costs 1, and three doubled at 75 percent are 4.5 and cost 5.
    const std::tuple<int, float, int, LaneSpeedUpgrade, float, double> cases[] = {
        {0, 2.5F, 3, speed, 80, 40000},
        {0, 0.4F, 0, {}, 100, 1},
        {0, 2.5F, 0, {}, 100, 3},
        {1, 1, 0, speed, 30, 1},
        {1, 3, 0, speed, 75, 5}};
    for (const auto& [type, digits, power, row, paid, amount] : cases) {
        FactoryGoods goods;
        goods.Type = FactoryGoodsType(type);
        goods.Costs = {{1, "", digits, power}};
        EXPECT_DOUBLE_EQ(LaneFormulas::Costs(goods, row, {1, 0, paid}).at(0).Amount(), amount);
    }
}

TEST(LaneFormulas, TheThreeTimesRoundDifferently) {
    using enum LaneFormulas::TimeKind;
    // 100 / 1.2 = 83.3, then 83 / 1.1 = 75.5 or 84 / 1.1 = 76.4.
    for (const auto& [kind, seconds] : {std::pair{Shown, 75}, {Resumed, 76}, {Started, 77}}) {
        // The 200 seconds at 50 percent give the 100 above. Rounding down at both divisions gives
        // 75 and rounding up at both gives 77, so the order and direction of the roundings must be
        // kept for each kind.
        EXPECT_EQ(LaneFormulas::RunSeconds(kind, 200, 50, 1.2F, 1.1F), seconds);
    }
    EXPECT_EQ(ui::PlainText(FactoryCommon::DurationText(90060, true)), "1H1M0S");
    // 6,600 seconds are one hour and 50 minutes; with false the seconds are left out of the text.
    EXPECT_EQ(ui::PlainText(FactoryCommon::DurationText(6600, false)), "1H50M");
}

class FactoryTest : public GameTest {
protected:
    /// The first lane is set to shirts, of five minutes and two fibers each; five fibers are held.
    void Open(const std::string& preparation = "") {
        // The save is written before the game is entered, so the first start already reads it.
        // Lines in the preparation come after these and can therefore change single fields of
        // them.
        Play(R"(include parts/level-7.txt
                store PlayerSave/ResourceDUnlocked true
                store FactorySaveData {"StorageData": [{"ID": 101, "Invetory": 5}], "LaneData": [{"ID": 0, "Unlock": true, "TargetGoodsID": 201}]}
             )" +
             preparation);
        Enter();
    }
    // Serves both the first start and a return after closing. The greeting may cover the screen
    // and is closed first, as the tab could not be reached behind it.
    void Enter() {
        Start();
        rig.Wait(1);
        Play(IsShown("WelcomeBack") ? "escape\ntap factoryTab" : "tap factoryTab");
    }
    // Lanes count from 0 here and from 1 in the scripts, so Lane(1) is the script's lane2. The
    // page is looked up at each call because a restart builds the game anew; a reference kept from
    // before would not be valid.
    static FactoryLane& Lane(int id = 0) { return *Factory::FactoryPage->ProductionLanes[id]; }
    static FactoryGoodsStorage& Stock(int id) { return *Factory::FactoryPage->Storage.Find(id); }
};

TEST_F(FactoryTest, ARunGoesOnByTheServersClockAndFinishesOnce) {
    Open();
    Play("tap lane1/startButton\nclose 100s");
    // The device's clock jumps five hours while the server's has moved 100 seconds. Were the
    // device believed, the five-minute run would be over; instead about 195 of 300 seconds remain,
    // a few having gone on starting up.
    rig.deviceClock.Advance(5 * 3600);
    Enter();
    EXPECT_NEAR(Lane().GetRemainingTime().value(), 195, 6);
    EXPECT_EQ(Stock(101).Inventory(), 3);

    // The first return finishes the run and the second must add nothing: one shirt in stock and
    // one counted, both times.
    for (int restart = 0; restart < 2; ++restart) {
        Play("close 3h");
        Enter();
        EXPECT_FALSE(Lane().InProduction);
        EXPECT_EQ(Stock(201).Inventory(), 1);
        EXPECT_EQ(GameHandler::GH->PlayerSave->FactoryGoodsCollected, 1);
    }
}

TEST_F(FactoryTest, ALongAbsenceIsMeasuredByTheServerAndFinishesTheRunOnce) {
    Open();
    Play("tap lane1/startButton");
    // The pause is made by hand so that just the device's clock moves during it. The run must not
    // finish then, but it does after the eight hours that the script lets pass.
    engine::World::Current().SetAway(true);
    rig.deviceClock.Advance(8 * 3600);
    engine::World::Current().SetAway(false);
    rig.Wait(10);
    EXPECT_EQ(Stock(201).Inventory(), 0);

    Play("away 8h\nwait 10s");
    EXPECT_EQ(Stock(201).Inventory(), 1);
    EXPECT_EQ(GameHandler::GH->PlayerSave->FactoryGoodsCollected, 1);
}

TEST_F(FactoryTest, APaidRunSurvivesWhileTheServerDoesNotTellTheTime) {
    Open();
    Play("fail GetTime\ntap lane1/startButton\nwait 10s\nclose 10s");
    // The run was paid for while the server gave no time, and it must still carry a stamp into the
    // save, or the fibers would be gone with nothing to show for them.
    const auto stamp = rig.Stored("FactorySaveData")["LaneData"][0]["ProductionTimeStamp"];
    EXPECT_NE(stamp, "");

    rig.Launch();
    ASSERT_TRUE(rig.WaitUntil([] { return bool(Factory::FactoryPage); }));
    rig.Line().Fail("GetTime");
    rig.Wait(1);
    // Without the server's time the remaining time is unknown, which must not be taken for an idle
    // lane.
    ASSERT_FALSE(Lane().GetRemainingTime());
    // Starting and saving are forced in that state. Neither may replace the stamp or take two more
    // fibers, so the stock stays at 5 less 2.
    Lane().CommenceProduction();
    Factory::FactoryPage->SaveFactoryData();
    rig.Wait(20);
    EXPECT_EQ(rig.Stored("FactorySaveData")["LaneData"][0]["ProductionTimeStamp"], stamp);
    EXPECT_EQ(Stock(101).Inventory(), 3);

    rig.Line().Heal();
    EXPECT_TRUE(rig.WaitUntil([] { return Lane().GetRemainingTime().has_value(); }));
}

TEST_F(FactoryTest, TimeTravelIsRoundedUpAndSavedAndMagicDoublesPastTheCapacity) {
    Open(
        R"(title FactoryLaneUpgrades {"LaneMagicUpgrades": [{"Level": 1, "ChanceIncreaseInPercentage": 100}]}
            store FactorySaveData/LaneData/0/MagicLevel 1)");
    // Four of five places are taken, so a run doubled by the certain magic chance ends at 6/5: the
    // bonus may exceed the capacity.
    Stock(201).SetInventory(4);
    Play("tap lane1/startButton");
    engine::Find<TimeTravel>()->OnTimeTravel.Raise(90.2);
    // The 90.2 seconds are saved as 91, which leaves 209 of the 300. The 6 seconds waited and the
    // 205 closed cover them.
    Play("wait 6s\nstored FactorySaveData/LaneData/0/TotalTimeTraveled 91\nclose 205s");
    Enter();
    EXPECT_EQ(Stock(201).StatusText(), "6/5");

    // A full store refuses the next run before anything is paid, so three fibers remain. The total
    // counts both shirts of the doubled run, finds the good whatever the case of its name, and
    // starts again from 0 at a level-up.
    Play("tap lane1/startButton\nexpect FactoryNotEnough Hemp Shirt exceeded(6/5)");
    EXPECT_EQ(Stock(101).Inventory(), 3);
    EXPECT_EQ(Factory::FactoryPage->GetTotalProduced("hemp shirt"), 2);
    LevelComplete::OnLevelUp.Raise();
    EXPECT_EQ(Factory::FactoryPage->GetTotalProduced(), 0);
}

TEST_F(FactoryTest, ARawGoodIsPaidWholeOrNotAtAll) {
    Open("store FactorySaveData/LaneData/0/TargetGoodsID 102");
    auto& save = *GameHandler::GH->PlayerSave;
    // The run costs 2e9 of the one resource and 1e15 of the other, as the balances at the end
    // show. Here the first is covered and the second is not, so the popup names just the missing
    // one and neither is taken.
    save.ResourceBUnits = 3e9;
    save.ResourceAUnits = 1e14;
    Play("tap lane1/startButton\nexpect SpawnedItems/Buds\nabsent SpawnedItems/Extracts\nescape");
    EXPECT_EQ(save.ResourceBUnits, 3e9);

    save.ResourceAUnits = 3e15;
    // With both covered, the tab's number announces one lane that can start, and it goes away once
    // the lane runs.
    Play("wait 2s\nexpect factoryTab/CTANumberTxt 1\ntap lane1/startButton");
    Play("absent factoryTab/CTANumberTxt");
    EXPECT_EQ(save.ResourceBUnits, 1e9);
    EXPECT_EQ(save.ResourceAUnits, 2e15);
}

TEST_F(FactoryTest, DiamondsBuyLanesLevelsAndStorageAndCardsGiveThemFree) {
    Open();
    const int before = Balance("DM");
    Play(R"(absent lane3
            tap lane2/unlockButton
            tap LaneUnlock/ConfirmBtn
            tap lane2/upgradeButton
            tap LaneUpgrade/Efficiency
            expect Benefits COST: -10%
            tap LaneUpgrade/ConfirmBtn
            tap storageButton
            tap FactoryStorage/upgradeButton
            tap StorageUpgrade/ConfirmBtn)");
    // Stands for the cards: one more lane and one more storage level arrive without diamonds, so
    // the balance check below counts just the three purchases made by hand.
    engine::Find<Inventory>()->FactoryLaneBought.Raise();
    engine::Find<Inventory>()->FactoryStorageBought.Raise();
    Play("close");
    EXPECT_EQ(Balance("DM"), before - 40 - 10 - 25);

    Enter();
    EXPECT_EQ(Lane(1).Level(UpgradeType::Efficiency), 1);
    EXPECT_EQ(Stock(101).Capacity(), 18);
    // The card opened the third lane, so the fourth is now for sale and the fifth stays hidden:
    // one locked lane is shown at a time.
    Play("expect lane3/upgradeButton\nexpect lane4/unlockButton\nabsent lane5");
    engine::Find<Inventory>()->Diamonds = 199;
    Play("tap lane4/unlockButton\ntap LaneUnlock/ConfirmBtn\nexpect NotEnoughDiamonds");
    EXPECT_FALSE(Lane(3).IsUnlocked());
}

TEST_F(FactoryTest, UnlockingTakesTheLockOffAndALaneWithoutAPriceIsNotSold) {
    // The price table lists the lane with ID 0 alone, so the second lane has no price, and
    // confirming its purchase must leave it locked.
    Open(R"(store PlayerSave/ResourceDUnlocked false
            title FactoryLaneUpgrades {"LaneUnlockInfo": [{"ID": 0}]})");
    const auto isLocked = [] {
        return std::get<bool>(drive::RequireShown("factoryTab").Traits().at("locked"));
    };
    EXPECT_TRUE(isLocked());
    Play("tap FactoryLockPage/unlockButton\nescape");
    EXPECT_FALSE(isLocked());

    Play("tap lane2/unlockButton\ntap LaneUnlock/ConfirmBtn");
    EXPECT_FALSE(Lane(1).IsUnlocked());
}

TEST_F(FactoryTest, AnOddDocumentGivesAWorkingFactory) {
    // Three oddities at once: a storage level beyond the table, which is held at the highest with
    // 50 places; a time stamp that is no time, which leaves the lane ready to start; and an
    // unknown good, which leaves the lane asking for one.
    Open(R"(store FactorySaveData/FactoryStorageLevel 40
            store FactorySaveData/LaneData [{"ID": 0, "Unlock": true, "TargetGoodsID": 201, "ProductionTimeStamp": "soon"}, {"ID": 1, "Unlock": true, "TargetGoodsID": 999}])");
    EXPECT_EQ(Stock(101).Capacity(), 50);
    Play(R"(expect lane1/startButton
            expect lane2/SelectAGoodsTxt
            tap storageButton
            tap FactoryStorage/upgradeButton
            expect StorageUpgrade/Lvs MAX LEVEL)");
}

TEST_F(FactoryTest, NothingIsWrittenDuringAPurchaseOfGoods) {
    Open();
    Factory& factory = *Factory::FactoryPage;
    Stock(101).SetInventory(6);
    // From here until the purchase is completed nothing may be saved. The 7 set afterwards must
    // not reach the store, neither by waiting nor by leaving the game, and the 6 from before stays
    // there.
    factory.PurchasingGoods();
    Stock(101).SetInventory(7);
    Play("wait 6s\naway 2s\nstored FactorySaveData/StorageData/0/Invetory 6");
    // The bought goods add to the live stock rather than the stored one: 7 and 20 make 27, written
    // once the purchase is completed.
    factory.OnGoodsPurchased(101, 20);
    factory.PurchaseCompleted();
    Play("wait 1s\nstored FactorySaveData/StorageData/0/Invetory 27");
}

} // namespace
} // namespace game
