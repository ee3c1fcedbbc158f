#pragma once

#include "game/rewards/tiles/CloudReward.h"

namespace game {

class CardRewardProgress;

/// A granted upgrade card, with the progress towards its next level. The tile adds its `quantity`
/// to what the wallet holds when it starts.
class CloudCardReward : public CloudReward {
public:
    CloudCardReward();

protected:
    void Start() override;
    bool Opens(std::string_view chestId) const override;

private:
    CardRewardProgress& progress;
};

} // namespace game
