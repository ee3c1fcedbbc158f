#include "game/factory/trains/TrainRewardDisplay.h"

#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainTables.h"

namespace game {
namespace {

std::string AmountText(int quantity) {
    constexpr int firstFormatted = 10000;
    return "x" + (quantity < firstFormatted ? std::to_string(quantity)
                                            : MoneyFormat::FormatNumber(quantity));
}

} // namespace

void TrainRewardDisplay::SetReward(int rewardId, std::optional<int> quantity) {
    const TrainRewardType* type = FindTrainRewardType(rewardId);
    RewardIcon.SetSprite(FactoryCommon::IconOf(rewardId));
    if (RewardIcon.Sprite().empty()) {
        engine::LogError(fmt::format("Couldn't find specific resource ID:{}", rewardId));
    }
    RewardAmountTxt.SetText(quantity ? AmountText(*quantity) : "");
    RewardName.SetText(type ? LocalName(type->Name) : "");
}

} // namespace game
