#pragma once

#include "game/rewards/tiles/RewardTile.h"

namespace game {

/// A prize of the wheel, with a capitalised rarity word. A tap opens a chest, or has the server
/// grant any other prize, and removes the tile at once.
class SpinReward : public RewardTile {
public:
    void onClick() override;

protected:
    void Start() override;
};

} // namespace game
