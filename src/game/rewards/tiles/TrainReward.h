#pragma once

#include "game/rewards/tiles/Reward.h"

namespace game {

/// The older train reward tile, which also has the server grant its reward.
class TrainReward : public Reward {
public:
    /// The backend's id of a capitalised reward kind; empty when it has none.
    static std::string GetServerName(const std::string& kind);

protected:
    void Start() override { ShowReward(); }
    void Update() override;
    void CollectReward() override;
};

} // namespace game
