/*
 * Works out worker and resource rewards as a rate times a number of seconds that grows with the
 * rarity. Both tables are indexed by RankOf, so they need an entry for each rarity, in rank order.
 */
#include "game/rewards/RewardAmounts.h"

#include "game/production/Building.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"

namespace game {
namespace {

// From common to legendary.
constexpr double workerSeconds[]{0, 300, 900, 1800};
constexpr float resourceSeconds[]{300, 600, 1200, 1800};

// Indexed by a building's index, so the order must follow that of the buildings.
constexpr std::string_view resourceNames[]{"buds", "extracts", "munchies"};

} // namespace

std::optional<double> WorkerReward(double workersPerSecond, std::string_view rarity) {
    // An unknown rarity is treated as common and gives nothing. At 2 workers per second a
    // legendary reward is 2 * 1800 = 3600.
    const LootRarity known = RarityOf(rarity).value_or(LootRarity::common);
    if (known == LootRarity::common) {
        return std::nullopt;
    }
    return workersPerSecond * workerSeconds[RankOf(known)];
}

const Building* BuildingOfResource(std::string_view rewardType) {
    for (const Building& building : Buildings()) {
        if (rewardType == resourceNames[building.index] ||
            rewardType == std::string("Resource").append(building.type)) {
            return &building;
        }
    }
    return nullptr;
}

Business* FirstLineOf(const Building& building) {
    return engine::Find<BusinessHandler>()->FindLine(building.type, 1);
}

double ResourceReward(const Building& building, std::string_view rarity) {
    const std::optional<LootRarity> known = RarityOf(rarity);
    Business* line = FirstLineOf(building);
    if (!known || !line || !line->BusinessState->Automated) {
        return leastResourceReward;
    }
    // With a speed of 60, a legendary reward is 1800 / 60 = 30 cycles. At 500 per cycle that makes
    // 15000; at 200 it would be 6000, which is raised to 10000.
    const float cycles = resourceSeconds[RankOf(*known)] / line->GetSpeed();
    return std::max(line->GetProduction(false) * cycles, leastResourceReward);
}

} // namespace game
