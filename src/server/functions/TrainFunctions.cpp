#include "server/Registry.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;

constexpr int trainLanes = 5;
constexpr int collectedEvent = 1;
/// The points of the running export competition, and those of its season.
constexpr const char* pointStatistics[] = {"Export Points", "Season Export Points"};

/// Also called at every start of the game, so it counts anew and never adds.
Json ShipmentComplete(Call& call) {
    std::int64_t shipments = 0;
    for (int lane = 1; lane <= trainLanes; ++lane) {
        const Json saved = call.player.Read(Scope::Player, fmt::format("Train{}SaveData", lane));
        if (saved.contains("ShipmentsCollected")) {
            shipments +=
                std::max(0, engine::TryFromJson<int>(saved["ShipmentsCollected"]).value_or(0));
        }
    }
    call.player.SetStatistic(shipmentsStatistic, shipments);
    return TextSuccess();
}

/// A shipment reports its whole value when it leaves and again when it is collected.
Json ShipmentEvent(Call& call) {
    call.args.Int("TrainNumber", 1, trainLanes);
    const int eventType = call.args.Int("EventType", 0, collectedEvent);
    const int points = call.args.Int("Value");
    if (eventType == collectedEvent) {
        for (const char* statistic : pointStatistics) {
            call.player.SetStatistic(statistic, call.player.Statistic(statistic) + points);
        }
    }
    return TextSuccess();
}

const Function functions[] = {
    {"ShipmentComplete", StatusStyle::Text, ShipmentComplete},
    {"ShipmentEvent", StatusStyle::Text, ShipmentEvent},
};

} // namespace
} // namespace server
