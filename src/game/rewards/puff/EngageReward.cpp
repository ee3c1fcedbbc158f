/*
 * Sizes the flying bonus's ten-minute drops and credits them when their tile is tapped. Both
 * functions look the reward word up in the same way, ignoring case and accepting two words for
 * each resource, so a kind that is sized here is also credited here. A tap ends by handing over to
 * EngagementReward, which asks the server for its grant.
 */
#include "game/rewards/puff/EngageReward.h"

#include "engine/Numbers.h"
#include "game/core/GameHandler.h"
#include "game/core/TextCase.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"
#include "game/rewards/puff/EngagementReward.h"

namespace game {
namespace {

using MagnorClasses::PlayerSave;

constexpr double tenMinutes = 600;
constexpr double leastResourceDrop = 10000;

struct Resource {
    std::string_view name;
    std::string_view olderName;
    std::string_view building;
    Observed<double> PlayerSave::*units;
};

constexpr Resource resources[]{{"buds", "resourcea", "A", &PlayerSave::ResourceAUnits},
                               {"extracts", "resourceb", "B", &PlayerSave::ResourceBUnits},
                               {"munchies", "resourcec", "C", &PlayerSave::ResourceCUnits}};

const Resource* FindResource(std::string_view type) {
    const auto* found = std::ranges::find_if(resources, [type](const Resource& each) {
        return EqualsIgnoringCase(type, each.name) || EqualsIgnoringCase(type, each.olderName);
    });
    return found == std::end(resources) ? nullptr : found;
}

} // namespace

std::optional<double> TenMinutesOf(std::string_view rewardType) {
    if (EqualsIgnoringCase(rewardType, "workers")) {
        return engine::RoundHalfEven(GameHandler::GH->PlayerSave->WorkersPerSecond * tenMinutes);
    }
    const Resource* resource = FindResource(rewardType);
    if (!resource) {
        return std::nullopt;
    }
    Business& line = *engine::Find<BusinessHandler>()->FindLine(resource->building, 1);
    // Speed divides the time, so 50 units at a speed of 3 give 50 * (600 / 3) = 10000. The floor
    // applies just to `name` in its exact spelling: "resourcea" or "Buds" gets the plain product.
    return std::max(
        engine::RoundHalfEven(line.GetProduction(false) * (tenMinutes / line.GetSpeed())),
        rewardType == resource->name ? leastResourceDrop : 0);
}

void EngageReward::onClick() {
    PlayTapSounds();
    PlayerSave& save = *GameHandler::GH->PlayerSave;
    if (EqualsIgnoringCase(rewardType, "workers")) {
        save.WorkerUnits += quantity;
    } else if (const Resource* resource = FindResource(rewardType)) {
        save.*resource->units += quantity;
    }
    // The credit above reads the tile's fields, so the tile goes only after it, and nothing below
    // uses them.
    DestroyImmediate();
    engine::Find<EngagementReward>()->OnDropClaimed();
}

} // namespace game
