#pragma once

#include "game/rewards/tiles/RewardTile.h"

namespace game {

/// The older level-up and purchase tile, with the rarities "Normal", "Rare", "Epic" and
/// "Legendary". A tap runs the grant table; a stack of epic or legendary chests takes a tap each.
class Reward : public RewardTile {
public:
    /// "LevelUp", "Purchase" or "Prestige".
    std::string source;

    void onClick() override;

protected:
    void Start() override;
    void ShowReward();
    virtual void CollectReward();
};

} // namespace game
