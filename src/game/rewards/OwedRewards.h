#pragma once

#include "game/rewards/ChestRecords.h"

namespace game {

/// Tiles whose reward the player gets only by tapping them. The save lists them under a runtime
/// variable until then, so that a restart brings them back.
class OwedRewards {
public:
    explicit OwedRewards(std::string key) : key(std::move(key)) {}

    RewardLines Lines() const;
    /// Both write the save.
    void Replace(const RewardLines& lines) const;
    void Settle(const std::string& rewardType) const;

private:
    std::string key;
};

} // namespace game
