#include "server/ServiceFixture.h"

namespace server {
namespace {

class EventTrainFunctions : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Store(Scope::Player, "EventPlayerSave", {{"CurrentEventInstanceId", 7}});
    }
    std::int64_t Points() {
        return WithPlayer([](Player& player) { return player.Statistic("Event 7 Points"); });
    }
    void StoreLane(int status, int shipments, int points) {
        Store(
            Scope::Player, "EventTrain2SaveData",
            {{"ID", 2}, {"Status", status}, {"ShipmentsCollected", shipments}, {"Points", points}});
    }
    static engine::Json Report(engine::Json train, engine::Json type) {
        return {{"TrainNumber", train}, {"EventType", type}};
    }
};

TEST_F(EventTrainFunctions, ACollectedShipmentCountsTheStoredPointsOnceIntoTheRunsStanding) {
    StoreLane(104, 3, 130);
    ResultOf("LiveEventShipment", Report(2, 0));
    EXPECT_EQ(Points(), 0);
    ResultOf("LiveEventShipment", Report(2, 1));
    // Sent again, as after a lost answer and a restart: the same shipment counts once.
    ResultOf("LiveEventShipment", Report(2, 1));
    EXPECT_EQ(Points(), 130);

    // The next shipment counts again; a lane that is not waiting for its collection does not.
    StoreLane(104, 4, 140);
    ResultOf("LiveEventShipment", Report(2, 1));
    StoreLane(106, 5, 150);
    ResultOf("LiveEventShipment", Report(2, 1));
    EXPECT_EQ(Points(), 270);
}

TEST_F(EventTrainFunctions, AReportOfNoTrainOrKindIsRefused) {
    StoreLane(104, 3, 130);
    for (const auto& bad : {Report(4, 1), Report(0, 1), Report(2, 2), Report(2, -1), Report("2", 1),
                            Report(2, nullptr), Report(2.5, 1), engine::Json()}) {
        ExpectRefused("LiveEventShipment", bad);
    }
    EXPECT_EQ(Points(), 0);
}

// The single-train depot reports to the main game's function, with its points; the standing counts
// those of the stored document, once, and a refused report counts nothing.
TEST_F(EventTrainFunctions, TheSingleTrainsCollectionCountsItsStoredPointsOnce) {
    const auto storeLane = [this](int status, int shipments) {
        Store(Scope::Player, "EventSingleTrain1SaveData",
              {{"ID", 1},
               {"Status", status},
               {"ShipmentsCollected", shipments},
               {"TrainEventPoints", 90}});
    };
    const auto report = [](engine::Json type, engine::Json value) {
        return engine::Json{{"TrainNumber", 1}, {"EventType", type}, {"Value", value}};
    };
    storeLane(104, 0);
    for (const auto& bad : {report(1, -90), report(1, "90"), report(1, nullptr), report(1, 1e300),
                            report(2, 90), engine::Json{{"TrainNumber", 1}, {"EventType", 1}}}) {
        ExpectRefused("ShipmentEvent", bad);
    }
    ResultOf("ShipmentEvent", report(0, 90));
    EXPECT_EQ(Points(), 0);
    // The points sent do not count; a resend after a lost answer counts nothing more.
    ResultOf("ShipmentEvent", report(1, 5000));
    ResultOf("ShipmentEvent", report(1, 5000));
    EXPECT_EQ(Points(), 90);
    storeLane(106, 1);
    ResultOf("ShipmentEvent", report(1, 90));
    storeLane(104, 1);
    ResultOf("ShipmentEvent", report(1, 90.5));
    EXPECT_EQ(Points(), 180);
}

} // namespace
} // namespace server
