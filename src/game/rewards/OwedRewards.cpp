/*
 * Reads and rewrites the list of reward lines saved under one key; every change stores the whole
 * list and then calls SetUserData.
 */
#include "game/rewards/OwedRewards.h"

#include "game/backend/PlayFabController.h"
#include "game/rewards/RuntimeValue.h"

namespace game {

RewardLines OwedRewards::Lines() const {
    return ReadRuntimeValue<RewardLines>(key);
}

void OwedRewards::Replace(const RewardLines& lines) const {
    WriteRuntimeValue(key, lines);
    PlayFabController::PFC->SetUserData(false);
}

// Removes only the first line of the type, and writes nothing if there is none.
void OwedRewards::Settle(const std::string& rewardType) const {
    RewardLines lines = Lines();
    if (const auto owed = std::ranges::find(lines, rewardType, &DisplayRewardModel::rewardType);
        owed != lines.end()) {
        lines.erase(owed);
        Replace(lines);
    }
}

} // namespace game
