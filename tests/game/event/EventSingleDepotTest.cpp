/*
 * Checks which reward band FindSingleDepotBand picks for a level, then plays a live event whose
 * title data turns on SingleTrainDepot. The played tests write a train document into the store and
 * enter the event again, so that the train starts in the state under test. Results are read from
 * the controller's first train, from the stored document and from the screen.
 */
#include "game/event/features/trains/MGNEventTrainController.h"

#include "game/event/features/chests/EventChestService.h"
#include "game/factory/trains/TrainLane.h"
#include "support/LiveEventTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using MGNEvent::EventTrainRewardInfo;
using MGNEvent::EventTrainRewardTable;

EventTrainRewardTable Band(std::string name, int from, int to) {
    EventTrainRewardTable band;
    band.ID = band.Name = std::move(name);
    band.MinLv = from;
    band.MaxLv = to;
    return band;
}

// The single-train depot's bands go by the main game's level and fall back on "default" in any
// case, but only on that name.
TEST(EventSingleDepot, ALevelOutsideEveryBandTakesTheDefaultOne) {
    EventTrainRewardInfo info;
    // Both bands from 1 to 0 hold no level, so only their names can select them. The one with a
    // trailing space comes first: levels 0 and 10 must pass over it and reach "Default", so case
    // is ignored but spaces are not.
    info.TrainRewardTables = {Band("early", 1, 5), Band("default ", 1, 0), Band("Default", 1, 0),
                              Band("late", 6, 9)};
    const struct {
        int level;
        const char* band;
    } cases[] = {{1, "early"}, {5, "early"}, {6, "late"}, {10, "Default"}, {0, "Default"}};
    for (const auto& [level, expected] : cases) {
        const EventTrainRewardTable* band = FindSingleDepotBand(info, level);
        ASSERT_NE(band, nullptr) << level;
        EXPECT_EQ(band->Name, expected) << level;
    }
    // Index 2 is "Default". Without it, level 10 gets null and not the band whose name ends in a
    // space.
    info.TrainRewardTables.erase(info.TrainRewardTables.begin() + 2);
    EXPECT_EQ(FindSingleDepotBand(info, 10), nullptr);
}

/// A level-7 player in a run of an event whose data chooses the single-train depot.
class EventSingleDepotPlay : public LiveEventTest {
protected:
    void SetUp() override {
        LiveEventTest::SetUp();
        Play("title EventOneData {\"SingleTrainDepot\": true}");
        Enter();
    }
    void Enter() {
        Play("store PlayerSave/PlayerLevel 7");
        EnterEvent();
        rig.Wait(0.5);
        SkipEventWelcomeBack();
        Play("tap trainsTab");
    }
    /// Stores the train's document and enters the event again.
    void StoreLane(engine::Json lane) {
        // The lane is a copy, so each test gives just the fields it is about and the ID and trip
        // are filled in here.
        lane["ID"] = 1;
        lane["Destination"] = {
            {"Name", "Toffington"}, {"TimeInSec", 900}, {"ReturnTimeInSec", 450}};
        Play("store EventSingleTrain1SaveData " + engine::DumpJson(lane));
        Enter();
    }
    static TrainLane& Lane() { return *MGNEventTrainController::Controller->Trains.at(0); }
};

TEST_F(EventSingleDepotPlay, AJourneyThatCannotBeReadIsShownAsSuchAndKept) {
    StoreLane(
        {{"Status", 103}, {"ShippedTimeStamp", "soon"}, {"RewardID", 504}, {"RewardQuantity", 10}});
    Play("expect TrainLockCanvas \"could not be loaded\"\nwait 5s");
    // The unreadable text is still stored after five seconds in the event, so loading has not
    // written over it.
    EXPECT_EQ(rig.Stored("EventSingleTrain1SaveData")["ShippedTimeStamp"], "soon");
}

TEST_F(EventSingleDepotPlay, AChestRewardGoesToTheEventsChestsAndTheTrainReturns) {
    StoreLane(
        {{"Status", 104}, {"RewardID", 512}, {"RewardQuantity", 1}, {"TrainEventPoints", 60}});
    Play("tap train1/reward1\nwait 3s");
    EXPECT_TRUE(EventChestPending());
    EXPECT_EQ(Lane().Status(), TrainStatus::Returning);
    EXPECT_EQ(rig.Stored("EventSingleTrain1SaveData")["ShipmentsCollected"], 1);
    EXPECT_EQ(rig.Line().Count("errorToDiscord"), 0);
}

} // namespace
} // namespace game
