#pragma once

#include "game/rewards/tiles/RewardTile.h"

namespace game {

/// A drop of the flying bonus. Workers and resources are credited here; the server grants the rest.
class EngageReward : public RewardTile {
public:
    void onClick() override;

protected:
    void Start() override { SetReward(rarity); }
};

/// Ten minutes of workers or of a building's resource; nothing for any other type.
std::optional<double> TenMinutesOf(std::string_view rewardType);

} // namespace game
