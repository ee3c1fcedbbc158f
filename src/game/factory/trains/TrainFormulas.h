#pragma once

#include "engine/Random.h"
#include "game/factory/trains/TrainRecords.h"

namespace game::TrainFormulas {

/// A table's time after the depot's speed bonus.
int Seconds(int tableSeconds, float speedBonus);

/// Null when all weights are 0.
const TrainTableInfo* PickReward(const std::vector<TrainTableInfo>& rows, engine::Random& random);
/// A good for each door; they differ, unless 16 more draws find nothing new. `rows` is not empty.
std::vector<TrainRequiredGoods> PickLoad(const std::vector<TrainTableInfo>& rows, int doors,
                                         engine::Random& random);
int PickInstantReturnCost(const TrainRewardInfo& info, int returnSeconds, engine::Random& random);
int AbandonPrice(int laneId);

/// The export points of one unit: the minutes that it and its inputs take to make.
float CalculateTrainEventPoints(const FactoryGoodsInfos& catalogue, int goodsId);
int LoadPoints(const FactoryGoodsInfos& catalogue, const std::vector<TrainRequiredGoods>& load,
               float multiplier);

} // namespace game::TrainFormulas
