/*
 * Plays the event's train depot through speed bonuses, unlocking, loading, shipping and
 * collecting. Most tests store a document for the second train and enter the event again, so that
 * the train takes up that state; the statuses 102, 103 and 104 in the documents stand for Ready,
 * Shipped and ReadyToCollect. Outcomes are read from the live lane, the event's save and
 * inventory, the stored documents and the player's statistic on the server. Some tests drop an
 * answer or fail a request, to show that a reward is given once and a departure is still stored.
 */
#include "engine/World.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventWorkers.h"
#include "game/event/features/chests/EventChestService.h"
#include "game/event/features/trains/EventTrainController.h"
#include "game/event/features/trains/EventTrainLane.h"
#include "game/event/upgrades/EventCardBook.h"
#include "support/LiveEventTest.h"

#include <limits>

namespace game {
namespace {

/// A level-7 player in a run of the event that began an hour ago, with its trains' depot open.
class EventTrains : public LiveEventTest {
protected:
    void SetUp() override {
        LiveEventTest::SetUp();
        Enter();
    }
    void Enter() {
        Play("store PlayerSave/PlayerLevel 7");
        EnterEvent();
        rig.Wait(0.5);
        SkipEventWelcomeBack();
        Play("tap trainsTab");
    }
    /// Stores the second train's document and enters the event again.
    void StoreLane(const engine::Json& lane) {
        Play("store EventTrain2SaveData " + engine::DumpJson(lane));
        Enter();
    }
    // Train ids start at 1 and the list at 0, so Lane(2) is Trains.at(1). An id outside the list
    // throws. The event must have been entered, as the controller is dereferenced unchecked.
    static MGNEvent::TrainLane& Lane(int id) {
        return *MGNEvent::TrainController::Controller->Trains.at(static_cast<size_t>(id - 1));
    }
    engine::Json Stored(const std::string& key) { return rig.Stored(key); }
    // Reads the points the server holds for run 41, not the client's own count. The callback has
    // to run before WithPlayer returns, because it fills a local variable.
    std::int64_t StandingPoints() {
        std::int64_t points = 0;
        rig.WithPlayer(
            [&](server::Player& player) { points = player.Statistic("Event 41 Points"); });
        return points;
    }
    static engine::Json Destination() {
        return {{"Name", "Toffington"}, {"TimeInSec", 900}, {"ReturnTimeInSec", 450}};
    }
    /// The second train, its doors to be loaded for a trip of 15 minutes.
    static engine::Json ReadyLane() {
        return {{"ID", 2},
                {"Status", 102},
                {"RewardID", 504},
                {"RewardQuantity", 100},
                {"Destination", Destination()}};
    }
    /// The second train back with one reward of that kind and 130 points.
    static engine::Json ArrivedLane(int rewardId) {
        return {{"ID", 2},
                {"Status", 104},
                {"RewardID", rewardId},
                {"RewardQuantity", 1},
                {"Destination", Destination()},
                {"Points", 130}};
    }
};

TEST_F(EventTrains, TheDepotsSpeedCardsShortenEveryTripUpToTheirListsEnd) {
    // The content's depot speeds: 0, 5, 10, 15, 20 ... 100 percent at the top level; the global
    // depot upgrade cuts the trip by its percentage on top, at most 90.
    struct Case {
        int level;
        float cut;
        float bonus;
    };
    // The two effects multiply. Level 4 gives 1.2 and a cut of 50 % halves the trip, so 1.2 / 0.5
    // = 2.4; a cut of 20 % alone gives 1 / 0.8 = 1.25. A cut of 100 is held at 90, which gives 1 /
    // 0.1 = 10 and avoids a division by zero. Level 40 reads the last entry, and a negative or NaN
    // cut counts as none.
    const Case cases[] = {{0, 0, 1},     {1, 0, 1.05F},
                          {4, 0, 1.2F},  {11, 0, 2},
                          {40, 0, 2},    {0, 20, 1.25F},
                          {4, 50, 2.4F}, {0, 100, 10},
                          {0, -5, 1},    {0, std::numeric_limits<float>::quiet_NaN(), 1}};
    EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    for (const auto& [level, cut, bonus] : cases) {
        save.B5SpeedLevel = level;
        save.DepotSpeedModifier = cut;
        EXPECT_FLOAT_EQ(MGNEvent::TrainController::RefreshChainSpeedBonus(), bonus)
            << level << " " << cut;
    }
}

TEST_F(EventTrains, ABoughtGlobalDepotSpeedShowsOnAReadyTrainAtOnce) {
    // These values are stored before StoreLane because its entry into the event is what takes them
    // up.
    Play("store EventPlayerSave/PlayerLevel 4\n"
         "store EventPlayerSave/CashUnits 5000\n"
         "store EventPlayerSave/DepotSpeedUnits 1");
    StoreLane(ReadyLane());
    Play("expect train2/TrainReadyTimeTxt 15");
    Play("tap GlobalUpgradesBar/openButton\n"
         "tap depotSpeed/mainButton\n"
         "tap confirmWindow/upgradeButton");
    // One level of the upgrade is worth 5 %. The resulting 855 s are 14 minutes and 15 seconds,
    // which is why both 14 and 15 are looked for below.
    EXPECT_EQ(EventGameHandler::eGameHandler->eventPlayerSave->DepotSpeedModifier, 5);
    // 900 s less 5 % are 855 s.
    Play("escape\nexpect train2/TrainReadyTimeTxt 14\nexpect train2/TrainReadyTimeTxt 15");
}

TEST_F(EventTrains, TheExtraTrainUpgradeOpensTheNextTrainWithoutItsPrice) {
    Play("store EventPlayerSave/PlayerLevel 4\n"
         "store EventPlayerSave/CashUnits 25000\n"
         "store EventPlayerSave/ResourceBUnits 100\n"
         "store EventPlayerSave/DepotTrainUnits 1");
    Enter();
    // Short of the second train's price, the button is shut.
    EXPECT_THROW(Play("tap train2/UnlockBtn"), std::exception);
    // Play throws when a step cannot be carried out, which is how the shut button was proved
    // above. After this purchase the same tap must succeed.
    Play("tap GlobalUpgradesBar/openButton\n"
         "tap depotTrain/mainButton\n"
         "tap confirmWindow/upgradeButton\n"
         "escape");
    EXPECT_EQ(EventGameHandler::eGameHandler->eventPlayerSave->DepotTrainLevel, 1);
    Play("tap train2/UnlockBtn\nuntil train2/door1/LoadBtn");
    const EventBuilding& chocolatier = EventBuildings().at(1);
    // All 100 units are still there after the unlock, so the upgrade has taken the place of the
    // price.
    EXPECT_EQ(EventGameHandler::eGameHandler->eInventory->Resource(chocolatier), 100);
    // The third train keeps its price.
    EXPECT_THROW(Play("tap train3/UnlockBtn"), std::exception);
}

TEST_F(EventTrains, TheDepotsWorkersCardMultipliesWhatTheTrainsBrought) {
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    EventPlayerSave& save = *root.eventPlayerSave;
    // A save from before the card kept the trains' own sum in the rate.
    save.ShipmentsWorkers = 0;
    save.ShipmentsWPS = 3;
    save.B5WorkersLevel = 2;
    root.eWorkers->SetWPS();
    // With ShipmentsWorkers at 0, the old rate of 3 is taken over as the trains' own sum. Keeping
    // that sum apart from the multiplied rate lets the rate be worked out again without
    // multiplying it twice.
    EXPECT_EQ(save.ShipmentsWorkers, 3);
    EXPECT_EQ(save.ShipmentsWPS, 3 * root.Definition().BuildingUpgradeEffects.at(2));
    EXPECT_GE(root.eWorkers->totalWPS, save.ShipmentsWPS);
}

TEST_F(EventTrains, ARewardWhoseAnswerIsLostIsCollectedOnceAfterARestart) {
    StoreLane({{"ID", 2},
               {"Status", 104},
               {"RewardID", 505},
               {"RewardQuantity", 6},
               {"Destination", Destination()},
               {"Points", 130},
               {"WorkerReward", 2}});
    const int diamonds = EventGameHandler::eGameHandler->eInventory->Diamonds();
    rig.Line().DropAnswer("CollectReward", 1);
    Play("tap train2/reward1\nwait 2s");
    // Without an answer the train stays ready to collect and counts no shipment, so the player can
    // tap the same reward again after the restart.
    EXPECT_EQ(Lane(2).Status(), TrainStatus::ReadyToCollect);
    EXPECT_EQ(Lane(2).ShipmentsCollected, 0);

    Play("restart");
    Enter();
    Play("tap train2/reward1\nwait 4s");
    EXPECT_EQ(Lane(2).Status(), TrainStatus::Returning);
    // Six diamonds more, not twelve, although the reward was requested twice.
    EXPECT_EQ(EventGameHandler::eGameHandler->eInventory->Diamonds(), diamonds + 6);
    EXPECT_EQ(Stored("EventTrain2SaveData")["ShipmentsCollected"], 1);
    // The points have left the train's document and stand in the event's statistic instead, so
    // they cannot be counted again with the next collection.
    EXPECT_EQ(Stored("EventTrain2SaveData")["Points"], 0);
    EXPECT_EQ(Stored("EventPlayerSave")["ShipmentsWorkers"], 2);
    EXPECT_EQ(Stored("EventPlayerSave")["ShipmentsWPS"], 2);
    EXPECT_EQ(StandingPoints(), 130);
}

TEST_F(EventTrains, ARewardThatTheEventCannotGiveIsReportedAndTheTrainStillReturns) {
    // No reward of the event has the id 999. The train must not be stuck with it: it returns, the
    // shipment counts, and one error is sent.
    StoreLane(ArrivedLane(999));
    Play("tap train2/reward1\nwait 1s");
    EXPECT_EQ(Lane(2).Status(), TrainStatus::Returning);
    EXPECT_EQ(Lane(2).ShipmentsCollected, 1);
    EXPECT_EQ(rig.Line().Count("errorToDiscord"), 1);
}

TEST_F(EventTrains, AChestRewardGoesToTheEventsChestsAndTheTrainReturns) {
    StoreLane(ArrivedLane(511));
    Play("tap train2/reward1\nwait 1s");
    EXPECT_TRUE(EventChestPending());
    EXPECT_EQ(Lane(2).Status(), TrainStatus::Returning);
    EXPECT_EQ(Lane(2).ShipmentsCollected, 1);
}

TEST_F(EventTrains, DoorsOfOneTypeRestoreTheirOwnRequirementsInOrder) {
    // Two doors share type 2, one loaded with 20 and one still waiting for 30. Matching by type
    // alone would give the third door the second one's entry, so it would show as loaded; the
    // order in the list has to decide between them.
    StoreLane({{"ID", 2},
               {"Status", 102},
               {"RewardID", 504},
               {"RewardQuantity", 100},
               {"Destination", Destination()},
               {"Requirements",
                {{{"Type", 1}, {"Amount", 10}, {"IsLoaded", false}},
                 {{"Type", 2}, {"Amount", 20}, {"IsLoaded", true}},
                 {{"Type", 2}, {"Amount", 30}, {"IsLoaded", false}}}}});
    Play("absent train2/door2/LoadBtn\nexpect train2/door3/GoodsQuantityTxt 30\n"
         "expect train2/door1/GoodsQuantityTxt 10");
    // One loaded door out of three does not send the train off.
    EXPECT_EQ(Lane(2).Status(), TrainStatus::Ready);
}

TEST_F(EventTrains, ATrainLeavesOnTheDevicesTimeWhenTheServerGivesNoneAndAFailedWriteIsRepeated) {
    EventInventory& wallet = *EventGameHandler::eGameHandler->eInventory;
    // A million units cover whatever the three doors ask for, so a lack of goods cannot hold the
    // train back.
    wallet.SetResource(EventBuildings()[0], 1e6);
    Play("tap train1/UnlockBtn\nuntil train1/door3/LoadBtn\nwait 1s");
    rig.Line().Fail("GetTime");
    // The time request keeps failing, while the write fails only once. The 12 seconds after the
    // last door leave room for the write to be repeated.
    rig.Line().Fail("UpdatePlayerData", 1);
    Play("tap train1/door1/LoadBtn\ntap train1/door2/LoadBtn\ntap train1/door3/LoadBtn\nwait 12s");
    EXPECT_EQ(Lane(1).Status(), TrainStatus::Shipped);
    const engine::Json stored = Stored("EventTrain1SaveData");
    ASSERT_EQ(stored["Status"], 103);
    const auto stamp = engine::DateTime::Parse(stored["ShippedTimeStamp"].get<std::string>());
    ASSERT_TRUE(stamp);
    // With no server time to be had, the stamp must lie within a minute of the device's clock. It
    // is compared in UTC, so the time zone plays no part.
    EXPECT_LT(std::abs((engine::DeviceUtcNow() - *stamp).TotalSeconds()), 60);
}

TEST_F(EventTrains, AReadyTrainShowsItsTripAtTheDepotsNewSpeed) {
    StoreLane(ReadyLane());
    Play("expect train2/TrainReadyTimeTxt 15");
    // Level 11 doubles the speed: 900 s become 450.
    EventGameHandler::eGameHandler->eventPlayerSave->B5SpeedLevel = 11;
    // The level was set straight in the save, which announces nothing. Raising the event by hand
    // stands in for a purchase and makes the waiting train refresh its time.
    engine::Find<EventCardBook>()->BuildingUpgradeComplete.Raise();
    // 450 s are 7 minutes and 30 seconds.
    Play("expect train2/TrainReadyTimeTxt 7\nexpect train2/TrainReadyTimeTxt 30");
}

} // namespace
} // namespace game
