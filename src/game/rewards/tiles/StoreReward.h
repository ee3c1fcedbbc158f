#pragma once

#include "game/rewards/tiles/RewardTile.h"

namespace game {

/// One line of an offer or of a store purchase.
class StoreReward : public RewardTile {
public:
    /// The line is bought and not yet taken: a tap takes it, and one entry of its kind from the
    /// save's "ActivePurchases". Other tiles are previews and do nothing.
    bool isActive = false;

    void onClick() override;

protected:
    void Start() override;
};

} // namespace game
