#pragma once

#include "game/rewards/ChestRecords.h"

/// Workers and resources are worth a stretch of the player's own production, so the client works
/// their amounts out.
namespace game {

struct Building;
class Business;

inline constexpr double leastResourceReward = 10000;

/// Nothing for a common reward.
std::optional<double> WorkerReward(double workersPerSecond, std::string_view rarity);
/// The building of "buds", "extracts", "munchies" or "ResourceA" to "ResourceC"; otherwise null.
const Building* BuildingOfResource(std::string_view rewardType);
/// What the building's first line makes in 5 to 30 minutes, and at least `leastResourceReward`.
double ResourceReward(const Building& building, std::string_view rarity);
/// Null when the scene has no such line.
Business* FirstLineOf(const Building& building);

} // namespace game
