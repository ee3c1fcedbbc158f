#include "server/ServiceFixture.h"

namespace server {
namespace {

class TrainFunctions : public ServiceFixture {
protected:
    std::int64_t Statistic(const std::string& name) {
        return WithPlayer([&](Player& player) { return player.Statistic(name); });
    }
    static engine::Json Report(engine::Json train, engine::Json type, engine::Json value) {
        return {{"TrainNumber", train}, {"EventType", type}, {"Value", value}};
    }
};

TEST_F(TrainFunctions, ShipmentsAreCountedAnewFromTheStoredLanes) {
    Store(Scope::Player, "Train1SaveData", {{"ShipmentsCollected", 4}});
    Store(Scope::Player, "Train2SaveData", {{"ShipmentsCollected", "many"}});
    Store(Scope::Player, "Train5SaveData", {{"ShipmentsCollected", 3}});
    ResultOf("ShipmentComplete");
    ResultOf("ShipmentComplete");
    EXPECT_EQ(Statistic("Shipments All Players"), 7);
}

TEST_F(TrainFunctions, AShipmentsPointsAreCreditedOnce) {
    ResultOf("ShipmentEvent", Report(2, 0, 210.0));
    ResultOf("ShipmentEvent", Report(2, 1, 210.0));
    EXPECT_EQ(Statistic("Export Points"), 210);
    EXPECT_EQ(Statistic("Season Export Points"), 210);

    for (const auto& bad : {Report(6, 1, 5), Report(1, 2, 5), Report(1, 1, -5), Report(1, 1, "5"),
                            Report(1, 1, nullptr)}) {
        ExpectRefused("ShipmentEvent", bad);
    }
}

} // namespace
} // namespace server
