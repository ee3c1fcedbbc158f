#include "server/Registry.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;

constexpr int trainLanes = 5;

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

const Function functions[] = {
    {"ShipmentComplete", StatusStyle::Text, ShipmentComplete},
};

} // namespace
} // namespace server
