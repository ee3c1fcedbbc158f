/*
 * Turns a depot's tables into numbers: trip times, weighted draws of rewards and goods, prices and
 * export points. Nothing is kept between calls; catalogue, rows and random source all come from
 * the caller. PickReward and PickLoad walk the weights in the same way but start their draws at
 * different numbers.
 */
#include "game/factory/trains/TrainFormulas.h"

#include "engine/Numbers.h"

namespace game::TrainFormulas {
namespace {

constexpr int mostRedraws = 16;

int TotalWeight(const std::vector<TrainTableInfo>& rows) {
    int total = 0;
    for (const TrainTableInfo& row : rows) {
        total += row.Weight;
    }
    return total;
}

/// The first row at which the weights add up to `drawn`.
const TrainTableInfo* RowAt(const std::vector<TrainTableInfo>& rows, int drawn) {
    // With weights 3, 5 and 2, a draw of 4 leaves 1 after the first row and -4 after the second,
    // so the second is returned. A draw above the total ends in null.
    for (const TrainTableInfo& row : rows) {
        drawn -= row.Weight;
        if (drawn <= 0) {
            return &row;
        }
    }
    return nullptr;
}

/// The draw starts at 0, which favours the first row by one weight at the cost of the last.
const TrainTableInfo& PickAUniqueItem(const std::vector<TrainTableInfo>& rows,
                                      const std::vector<TrainRequiredGoods>& chosen,
                                      engine::Random& random) {
    for (int redraws = 0;; ++redraws) {
        const TrainTableInfo& row = *RowAt(rows, random.Range(0, TotalWeight(rows)));
        // The first draw is not a redraw, so at most 17 are made. The cap ends the loop when there
        // are fewer goods than doors, at the price of a repeated good.
        if (redraws == mostRedraws || !FindRow(chosen, &TrainRequiredGoods::GoodsID, row.ID)) {
            return row;
        }
    }
}

float Minutes(const FactoryGoods& goods) {
    // Whole minutes, with halves going to the even side: 90 s gives 2, and so does 150 s.
    return static_cast<float>(engine::RoundHalfEven(static_cast<float>(goods.TimeInSec) / 60));
}

} // namespace

int Seconds(int tableSeconds, float speedBonus) {
    return engine::RoundToInt(static_cast<float>(tableSeconds) / speedBonus);
}

const TrainTableInfo* PickReward(const std::vector<TrainTableInfo>& rows, engine::Random& random) {
    // Starting at 1 gives each row exactly its weight: weights 3, 5 and 2 own the draws 1 to 3, 4
    // to 8 and 9 to 10.
    return RowAt(rows, random.Range(1, TotalWeight(rows) + 1));
}

std::vector<TrainRequiredGoods> PickLoad(const std::vector<TrainTableInfo>& rows, int doors,
                                         engine::Random& random) {
    std::vector<TrainRequiredGoods> load;
    for (int door = 0; door < doors; ++door) {
        const TrainTableInfo& row = PickAUniqueItem(rows, load, random);
        load.push_back({row.ID, random.Range(row.MinQuantity, row.MaxQuantity)});
    }
    return load;
}

int PickInstantReturnCost(const TrainRewardInfo& info, int returnSeconds, engine::Random& random) {
    const auto seconds = static_cast<float>(returnSeconds);
    // The ratios are diamonds per minute: 1800 s with ratios 0.5 and 1 draws between 15 and 30,
    // which the minimum value may then raise.
    const float drawn = random.Range(info.InstantReturnMinRatio * seconds / 60,
                                     info.InstantReturnMaxRatio * seconds / 60);
    return std::max(info.InstantReturnMinValue, engine::RoundToInt(drawn));
}

int AbandonPrice(int laneId) {
    return laneId == 2 ? 25 : laneId == 3 ? 50 : 10;
}

float CalculateTrainEventPoints(const FactoryGoodsInfos& catalogue, int goodsId) {
    const FactoryGoods* goods = catalogue.Find(goodsId);
    if (!goods) {
        return 0;
    }
    float points = Minutes(*goods);
    if (!goods->IsRaw()) {
        for (const ProductionCost& cost : goods->Costs) {
            const FactoryGoods* input = catalogue.Find(cost.ID);
            points += cost.AmountDigits * (input && input->IsRaw() ? Minutes(*input) : -1);
        }
    }
    return points;
}

int LoadPoints(const FactoryGoodsInfos& catalogue, const std::vector<TrainRequiredGoods>& load,
               float multiplier) {
    int points = 0;
    for (const auto& [goodsId, quantity] : load) {
        // Each good is rounded before it is added, and the sum once more after the multiplier.
        points += engine::RoundToInt(CalculateTrainEventPoints(catalogue, goodsId) *
                                     static_cast<float>(quantity));
    }
    return engine::RoundToInt(multiplier * static_cast<float>(points));
}

} // namespace game::TrainFormulas
