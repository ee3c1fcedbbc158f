/*
 * Follows trains through loading, the way out, collecting and the way back, and checks that each
 * payment and reward counts once. The fixture composes a saved train in a chosen status, starts
 * the game on it, and reads the live train and stock; After closes the game for a while and
 * returns the status found on coming back. Lost, failed and held answers on the line, killed games
 * and moved clocks are set between these steps. A few tests without the game cover points, random
 * draws and the check of the content tables.
 */
#include "support/GameTest.h"

#include "engine/Paths.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/factory/Factory.h"
#include "game/factory/trains/TrainAbandonPopup.h"
#include "game/factory/trains/TrainController.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/factory/trains/TrainLane.h"
#include "game/production/TimeTravel.h"
#include "tools/content/ContentCheck.h"

namespace game {
namespace {

using enum TrainStatus;

TEST(TrainFormulas, PointsAreTheMinutesThatALoadTakes) {
    const auto catalogue = engine::FromJsonText<FactoryGoodsInfos>(R"({"GoodsInfos": [
        {"ID": 101, "TimeInSec": 90}, {"ID": 102, "TimeInSec": 150},
        {"ID": 201, "Type": 1, "TimeInSec": 600,
         "Costs": [{"ID": 101, "AmountDigits": 3}, {"ID": 102, "AmountDigits": 2}]}]})");
    // One composite takes 600 seconds, and its parts 3 times 90 and 2 times 150, which is 1,170
    // seconds or 19.5 minutes. That counts as 20, and 7 times 20 times 1.5 makes 210. Rounding at
    // the end instead would give about 205.
    EXPECT_EQ(TrainFormulas::LoadPoints(catalogue, {{201, 7}}, 1.5F), 210);
}

TEST(TrainFormulas, DrawsFollowTheWeightsAndAvoidRepeats) {
    engine::Random random(1);
    // Each entry holds an ID, a weight, and the lowest and highest quantity. The first two rewards
    // weigh 0, so the third must come out in every draw.
    const std::vector<TrainTableInfo> rewards{{1, 0, 1, 2}, {2, 0, 1, 2}, {3, 5, 1, 2}};
    const std::vector<TrainTableInfo> goods{{101, 50, 3, 6}, {102, 50, 3, 6}};
    std::set<int> quantities;
    for (int round = 0; round < 50; ++round) {
        EXPECT_EQ(TrainFormulas::PickReward(rewards, random)->ID, 3);
        // Three goods are drawn from a table of two. The first two must differ, while the third
        // cannot avoid a repeat and must still be drawn.
        const auto load = TrainFormulas::PickLoad(goods, 3, random);
        EXPECT_NE(load.at(0).GoodsID, load.at(1).GoodsID);
        quantities.insert(load.at(2).GoodsRequiredQantity);
    }
    // The upper bound of 6 is left out, and fifty rounds from a fixed seed reach each of 3, 4 and
    // 5.
    EXPECT_EQ(quantities, (std::set{3, 4, 5}));
}

TEST(TrainContent, AGoodThatCannotBeMadeYetIsNamed) {
    auto tables = server::Content::Load(engine::ContentDirectory());
    engine::Json loads = tables.TitleData("TrainShippingItemTable");
    // Puts a good into one of the level tables that cannot be produced at that level. The check
    // must name both the good and the level, so that the entry can be found.
    loads["Tables"][1]["Table"][0]["ID"] = 204;
    tables.SetTitleData("TrainShippingItemTable", loads.dump());
    EXPECT_THAT(content::FindProblems(tables),
                testing::Contains(testing::HasSubstr("good 204 cannot be made at level 9")));
}

class TrainTest : public GameTest {
protected:
    /// The first train goes an hour out and half an hour back, and asks for 2 of each of three
    /// goods. Fibers are held for one door, and one composite, which costs 5 diamonds.
    void Open(TrainStatus status, int rewardId = cashRewardId, int quantity = 5000,
              const std::string& preparation = "") {
        Play(R"(include parts/level-7.txt
                store FactorySaveData {"StorageData": [{"ID": 101, "Invetory": 3}, {"ID": 102, "Invetory": 1}]})");
        // The save is written from the game's own type, so it has the form that the game reads.
        // The preparation follows it and can overwrite single fields, such as a door's loaded
        // flag.
        TrainLaneSaveData data;
        data.ID = 1;
        data.Status = status;
        // The third door is already loaded, so filling the first two sends the train off.
        data.RequiredGoods = {{{{101, 2}, false}}, {{{102, 2}, false}}, {{{201, 2}, true}}};
        data.RewardID = rewardId;
        data.RewardQuantity = quantity;
        data.Destination = {"Amber Bay", 3600, 1800, 0, 0};
        // Both stamps are the server's present time, so a train opened on its way out or back has
        // its whole journey ahead of it.
        data.ShippedTimeStamp = data.ReturningTimeStamp = rig.serverClock.UtcNow().ToUsText();
        data.InstantReturnCost = 9;
        data.TrainEventPoints = 40;
        Play("store Train1SaveData " + engine::ToJsonText(data) + "\n" + preparation);
        Enter();
    }
    void Enter() {
        Start();
        rig.Wait(1);
        Play(IsShown("WelcomeBack") ? "escape\ntap trainsTab" : "tap trainsTab");
    }
    // Closes the game for the given time, enters it again and returns the first train's status, so
    // a check covers both what was saved and what passed meanwhile.
    TrainStatus After(const std::string& closedFor) {
        Play("close " + closedFor);
        Enter();
        return Train().Status();
    }
    // Trains are numbered from 1 and held from 0. Fetch them anew after a restart, as the old
    // game's objects do not outlast it.
    static TrainLane& Train(int id = 1) { return *TrainController::Controller->Trains[id - 1]; }
    static FactoryGoodsStorage& Stock(int id) { return *Factory::FactoryPage->Storage.Find(id); }
};

TEST_F(TrainTest, EveryStateSurvivesARestartOnTheServersClockAndPaysOnce) {
    Open(Ready);
    // Loading takes two of the three fibers at once, and the restart must find the door loaded and
    // one fiber left.
    Play("expect trainsTab/CTANumberTxt 1\ntap train1/door1/LoadBtn");
    EXPECT_EQ(After("1s"), Ready);
    EXPECT_EQ(Stock(101).Inventory(), 1);
    const int diamonds = Balance("DM");
    // The second door needs two and one is held, so the missing one is bought for 5 diamonds. That
    // fills the last door, and the train leaves.
    Play("absent train1/door1/LoadBtn\ntap train1/door2/LoadBtn\ntap ConfirmBtn\nwait 1s");
    EXPECT_EQ(Balance("DM"), diamonds - 5);

    Play("close");
    // The device runs five hours ahead while the server counts 20 minutes of the hour: 2,400
    // seconds less the few spent on starting. Another 40 minutes bring the train in, where it
    // waits, restart or not.
    rig.deviceClock.Advance(5 * 3600);
    EXPECT_EQ(After("20m"), Shipped);
    EXPECT_NEAR(Train().GetShippedTime()->TimeRemaining.value(), 2395, 8);
    EXPECT_EQ(After("40m"), ReadyToCollect);
    EXPECT_EQ(After("1s"), ReadyToCollect);

    const int cash = Balance("CS");
    Play("tap train1/reward1");
    // The game is killed right after the tap, without an orderly close. The reward must be paid
    // and the return begun all the same: after 20 of 30 minutes the text shows 9M, as some seconds
    // of the tenth have gone.
    rig.Kill();
    EXPECT_EQ(After("20m"), Returning);
    Play("expect train1/TrainReturningTimeTxt 9M");
    EXPECT_EQ(After("10m"), Ready);
    EXPECT_EQ(Balance("CS"), cash + 5000);
    EXPECT_EQ(GameHandler::GH->PlayerSave->Shipments, 1);
    EXPECT_TRUE(GameHandler::GH->PlayerSave->Train1Unlocked);
}

TEST_F(TrainTest, ATrainSavedFullyLoadedLeavesAndCountsAPauseWhileItPullsOut) {
    // With the third door this makes a full load in a train still marked ready, so loading the
    // save must send it off.
    Open(Ready, cashRewardId, 5000, R"(store Train1SaveData/RequiredGoods/0/IsLoaded true
                                       store Train1SaveData/RequiredGoods/1/IsLoaded true)");
    ASSERT_EQ(Train().Status(), Shipped);
    ASSERT_FALSE(IsShown("train1/TrainSentMsgTxt"));
    // The pause falls while the train is pulling out, before its message shows. The ten minutes
    // must still come off the hour, leaving 3,000 seconds.
    Play("away 10m\nwait 3s");
    EXPECT_NEAR(Train().GetShippedTime()->TimeRemaining.value(), 3000, 5);
}

TEST_F(TrainTest, ARewardStaysUntilTheServerGrantsItAndCashComesOnce) {
    // Has to come before Open, which stamps the save with the server's time.
    rig.PassTime(4 * 3600); // into the first export race
    Open(ReadyToCollect);
    const int cash = Balance("CS");
    // A refused collection leaves the reward on the train and counts no shipment, so the player
    // can tap again.
    Play("fail CollectReward 1\ntap train1/reward1\nwait 1s\nexpect train1/reward1");
    EXPECT_EQ(Train().ShipmentsCollected, 0);

    // Now the server grants the reward but the game does not hear of it. The train still offers it
    // after a restart, and the second tap must settle it without paying the 5,000 again.
    rig.Line().DropAnswer("CollectReward", 1);
    Play("tap train1/reward1\nwait 1s");
    EXPECT_EQ(After("1s"), ReadyToCollect);
    Play("tap train1/reward1\nwait 5s");
    EXPECT_EQ(Balance("CS"), cash + 5000);
    EXPECT_EQ(GameHandler::GH->PlayerSave->ShipmentsCollected, 1);
    // The server's own figures must agree: one shipment and the train's 40 race points, although
    // the collection was sent more than once.
    rig.WithPlayer([](server::Player& player) {
        EXPECT_EQ(player.Statistic("Shipments All Players"), 1);
        EXPECT_EQ(player.Statistic("Export Race 1"), 40);
    });
}

TEST_F(TrainTest, ATrainWithAnUnknownRewardStillReturns) {
    Open(ReadyToCollect, 999, 1, R"(title TrainRewardTypes {"TrainRewardTypes": []})");
    Play("tap train1/reward1");
    // With no such reward known there is nothing to ask of the server, and the train must not be
    // stuck: it leaves without a collection call.
    EXPECT_EQ(Train().Status(), Returning);
    EXPECT_EQ(rig.Line().Count("CollectReward"), 0);
}

TEST_F(TrainTest, ChestsAreCollectedOneByOne) {
    Open(ReadyToCollect, 511, 2);
    // Two chests lie on the train as separate rewards. After the first is opened the train waits
    // with the other, even across a restart, and it leaves after the second. That makes one
    // shipment collected, not two.
    Play("absent train1/reward3\ntap train1/reward1\ninclude parts/open-chest.txt");
    EXPECT_EQ(After("1s"), ReadyToCollect);
    Play("absent train1/reward2\ntap train1/reward1\ninclude parts/open-chest.txt");
    EXPECT_EQ(Train().Status(), Returning);
    EXPECT_EQ(Train().ShipmentsCollected, 1);
}

TEST_F(TrainTest, APurchaseKeepsGoodsThatArriveMeanwhileAndARefusalLoadsNothing) {
    Open(Ready);
    rig.Line().Answer("SpendCurrency", R"({"result": {"Status": "Error"}})", 1);
    // Clears the calls made so far, so that the search for a spending event sees just those of
    // this purchase.
    rig.Line().ClearCalls();
    Play("tap train1/door2/LoadBtn\ntap ConfirmBtn\nexpect train1/door2/LoadBtn");
    EXPECT_THAT(engine::ToJsonText(rig.Line().Calls("WritePlayerEvent")),
                testing::Not(testing::HasSubstr("diamonds_spent")));

    // Holding the answer keeps the purchase open while two more goods arrive. Escape must not
    // close the waiting screen meanwhile.
    rig.Line().Hold("SpendCurrency");
    Play("tap train1/door2/LoadBtn\ntap ConfirmBtn");
    Stock(102).AddProducedQuantity(2);
    Play("escape\nexpect WaitingScreen");
    rig.Line().Release("SpendCurrency");
    Play("wait 0.2s\nabsent train1/door2/LoadBtn");
    // One held, two produced and one bought make four, and the door takes two. A stock restored
    // from before the payment would lose the two that arrived.
    EXPECT_EQ(Stock(102).Inventory(), 2);
    EXPECT_THAT(engine::ToJsonText(rig.Line().Calls("WritePlayerEvent")),
                testing::HasSubstr("diamonds_spent"));
}

TEST_F(TrainTest, APaymentWhoseAnswerIsLostIsChargedOnceAndHonoured) {
    Open(Ready);
    const int diamonds = Balance("DM");
    // Two answers in a row are lost, so the payment is repeated until one arrives. The server must
    // charge the 5 once and the door must load; the abandoning below follows the same rule with
    // 10.
    rig.Line().DropAnswer("SpendCurrency", 2);
    Play("tap train1/door2/LoadBtn\ntap ConfirmBtn\nwait 3s\nabsent train1/door2/LoadBtn");
    rig.Line().DropAnswer("SpendCurrency", 1);
    Play("tap train1/AbandonButton\ntap ConfirmBtn\nwait 3s");
    EXPECT_EQ(Train().Status(), Returning);
    EXPECT_EQ(Balance("DM"), diamonds - 5 - 10);
}

TEST_F(TrainTest, AChestOutlastsTheGameBeingKilledBeforeItIsOpened) {
    Open(ReadyToCollect, 511, 2);
    Play("tap train1/reward1");
    rig.Kill();
    // The chest was taken but not opened when the game died. It must still be there to open, with
    // one of the two left in the save.
    Play("include parts/open-chest.txt\nstored Train1SaveData/RewardQuantity 1");
}

TEST_F(TrainTest, ATrainThatHasLeftIsNotChargedForAbandoning) {
    Open(Shipped);
    const int diamonds = Balance("DM");
    // The popup is opened directly on a train already under way, as happens when it leaves behind
    // an open popup. Confirming closes it and neither charges nor turns the train round.
    engine::Find<TrainAbandonPopup>()->Show(Train());
    Play("tap ConfirmBtn\nabsent TrainAbandon");
    EXPECT_EQ(Balance("DM"), diamonds);
    EXPECT_EQ(Train().Status(), Shipped);
}

TEST_F(TrainTest, TheInstantReturnGetsCheapAndOutlastsClosingTheGame) {
    Open(Returning);
    const int diamonds = Balance("DM");
    Play("expect train1/InstantBtn 9");
    // Takes 1,700 seconds off the 1,800 of the way back, and the price falls from 9 to 1 with the
    // time left.
    engine::Find<TimeTravel>()->OnTimeTravel.Raise(1700);
    Play("wait 1s\nexpect train1/InstantBtn INSTANT 1");
    // Clicked without a wait, and the game is closed directly afterwards. The return that was paid
    // for must be found done at the next start, for a single diamond.
    static_cast<ui::Button&>(drive::RequireShown("train1/InstantBtn")).Click();
    EXPECT_EQ(After("1s"), Ready);
    EXPECT_EQ(Balance("DM"), diamonds - 1);
}

TEST_F(TrainTest, AFailedReportDoesNotHoldUpTheNext) {
    Open(Ready);
    TrainController& depot = *TrainController::Controller;
    std::vector<int> accepted;
    depot.reports.OnTrainSent.Subscribe(depot, [&](int lane) { accepted.push_back(lane); });
    // The first report fails. Reports go out one at a time, so a single call has been made when
    // all three are queued; after the failure the queue must move on, and lanes 2 and 3 are
    // accepted.
    Play("fail ShipmentEvent 1");
    for (const int lane : {1, 2, 3}) {
        depot.QueueToSendTrainEventProgress({lane, TrainEventProgress::Sent, 10});
    }
    EXPECT_EQ(rig.Line().Count("ShipmentEvent"), 1);
    rig.Wait(1);
    EXPECT_EQ(accepted, (std::vector{2, 3}));
}

TEST_F(TrainTest, LanesOpenForResourcesOrOneForEachTrainCard) {
    Open(Locked);
    Play("tap train1/UnlockBtn");
    EXPECT_DOUBLE_EQ(GameHandler::GH->PlayerSave->ResourceAUnits, 2e21);
    // One card opens one lane, here the fourth, while the second and fifth stay locked. The first
    // was opened with resources above.
    engine::Find<Inventory>()->TrainLaneBought.Raise();
    EXPECT_EQ(After("1s"), Ready);
    EXPECT_EQ(Train(2).Status(), Locked);
    EXPECT_EQ(Train(4).Status(), Ready);
    EXPECT_EQ(Train(5).Status(), Locked);
}

TEST_F(TrainTest, AnUnreadableJourneyShowsTheErrorAndIsNotOverwritten) {
    Open(Shipped, 999, 1, R"(store Train1SaveData/ShippedTimeStamp "soon")");
    // The stamp is no time, so the journey cannot be worked out. The error must show, and neither
    // waiting nor closing may write over the save, which still holds reward 999.
    Play("expect TrainErrorCanvas\nwait 5s\nclose\nstored Train1SaveData/RewardID 999");
}

} // namespace
} // namespace game
