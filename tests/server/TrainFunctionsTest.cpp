/*
 * Checks that a finished shipment makes the service sum the counts in the stored train documents
 * afresh, rather than add to the total it had.
 */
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
    // A count that is no number adds nothing, which leaves 4 + 3 = 7 from the other two documents.
    Store(Scope::Player, "Train2SaveData", {{"ShipmentsCollected", "many"}});
    Store(Scope::Player, "Train5SaveData", {{"ShipmentsCollected", 3}});
    ResultOf("ShipmentComplete");
    // Were the sum added to the old total, this second call would make it 14.
    ResultOf("ShipmentComplete");
    EXPECT_EQ(Statistic("Shipments All Players"), 7);
}

} // namespace
} // namespace server
