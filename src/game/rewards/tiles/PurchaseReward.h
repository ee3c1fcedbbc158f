#pragma once

#include "game/rewards/tiles/RewardTile.h"

namespace game {

/// One line of a low or high offer card. A tap opens a legendary chest or collects blueprints.
class PurchaseReward : public RewardTile {
public:
    /// "investment" also counts the blueprints.
    std::string source;
    /// The container of a legendary chest.
    std::string instanceId;

    void onClick() override;

protected:
    void Start() override;

private:
    void CollectBlueprints() const;
};

} // namespace game
