#pragma once

#include "game/backend/Documents.h"
#include "game/factory/trains/TrainRecords.h"

namespace game {

extern const TitleTable<TrainSettings> trainSettings;
extern const TitleTable<TrainShippingItemTables> trainShippingItems;

/// Null for an unknown id.
const TrainRewardType* FindTrainRewardType(int rewardId);
/// Throws std::out_of_range when no table serves that train.
const TrainRewardInfo& TrainRewardsOf(int trainId);

/// As it was read at loading; null for a lane that has never changed.
const TrainLaneSaveData* LoadedTrainData(int laneId);
void SetTrainData(const TrainLaneSaveData& data);

} // namespace game
