#include "server/functions/EventShipments.h"
#include "server/rewards/Receipts.h"

#include <fmt/format.h>

// The live event's trains. Their points count into the standing of the event's run, which is a
// statistic of its own for every run, so that runs are ranked apart.
namespace server {
namespace {

using engine::Json;

constexpr int eventTrains = 3;
constexpr int collectedEvent = 1;
constexpr int readyToCollect = 104;

int IntOf(const Json& document, const char* key) {
    if (!document.is_object() || !document.contains(key)) {
        return 0;
    }
    return engine::TryFromJson<int>(document[key]).value_or(0);
}

/// Counts the points of the lane's stored shipment once it has been collected. The client sends
/// no points: they are those that the lane's document holds while its reward waits, and each
/// shipment counts once however often it is reported.
Json LiveEventShipment(Call& call) {
    const int train = call.args.Int("TrainNumber", 1, eventTrains);
    const int eventType = call.args.Int("EventType", 0, collectedEvent);
    if (eventType == collectedEvent) {
        CountEventShipment(call, train, fmt::format("EventTrain{}SaveData", train), "Points", "");
    }
    return TextSuccess();
}

} // namespace

void CountEventShipment(Call& call, int train, const std::string& documentKey,
                        const char* pointsKey, const std::string& depot) {
    const Json lane = call.player.Read(Scope::Player, documentKey);
    const int instance =
        IntOf(call.player.Read(Scope::Player, "EventPlayerSave"), "CurrentEventInstanceId");
    if (IntOf(lane, "Status") != readyToCollect || instance < 1) {
        return;
    }
    Receipts receipt(
        call.player, "EventShipments",
        fmt::format("{}{}-{}-{}", depot, instance, train, IntOf(lane, "ShipmentsCollected")));
    if (receipt.Given().is_null()) {
        const int points = std::max(0, IntOf(lane, pointsKey));
        const std::string statistic = fmt::format("Event {} Points", instance);
        call.player.SetStatistic(statistic, call.player.Statistic(statistic) + points);
        receipt.Keep(points);
    }
}

std::string SingleTrainDocument(int train) {
    return fmt::format("EventSingleTrain{}SaveData", train);
}

namespace {

const Function functions[] = {
    {"LiveEventShipment", StatusStyle::Text, LiveEventShipment},
};

} // namespace
} // namespace server
