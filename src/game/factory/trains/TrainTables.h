#pragma once

#include "game/backend/Documents.h"
#include "game/factory/trains/TrainRecords.h"

namespace game {

extern const TitleTable<TrainSettings> trainSettings;
extern const TitleTable<TrainShippingItemTables> trainShippingItems;

/// Null for an unknown id.
const TrainRewardType* FindTrainRewardType(int rewardId);
/// The head of a train's load event, which the lane completes with its doors; none, and the fault
/// reported, for an unknown reward.
std::optional<engine::Json> LoadEventBody(int level, int trainId, int rewardId, int quantity,
                                          std::string_view occasion);
/// Throws std::out_of_range when no table serves that train.
const TrainRewardInfo& TrainRewardsOf(int trainId);

/// As it was read at loading; null for a lane that has never changed.
const TrainLaneSaveData* LoadedTrainData(int laneId);
void SetTrainData(const TrainLaneSaveData& data);

} // namespace game
