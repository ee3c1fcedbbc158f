/*
 * Fills a reward tile either from a reward id, whose icon and name are looked up, or from ready
 * texts; `SetReward` ends in `Show`, so both write the same three widgets.
 */
#include "game/factory/trains/TrainRewardDisplay.h"

#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainTables.h"

namespace game {
namespace {

std::string AmountText(int quantity) {
    constexpr int firstFormatted = 10000;
    // 9999 becomes "x9999", while 10000 is the first quantity whose form `MoneyFormat` decides.
    return "x" + (quantity < firstFormatted ? std::to_string(quantity)
                                            : MoneyFormat::FormatNumber(quantity));
}

} // namespace

void TrainRewardDisplay::SetReward(int rewardId, std::optional<int> quantity) {
    const TrainRewardType* type = FindTrainRewardType(rewardId);
    Show(FactoryCommon::IconOf(rewardId), quantity ? AmountText(*quantity) : "",
         type ? LocalName(type->Name) : "");
    // Asked of the widget after `Show`, so the amount and name are set even when the icon is
    // missing.
    if (RewardIcon.Sprite().empty()) {
        engine::LogError(fmt::format("Couldn't find specific resource ID:{}", rewardId));
    }
}

void TrainRewardDisplay::Show(const std::string& icon, const std::string& amount,
                              const std::string& name) {
    RewardIcon.SetSprite(icon);
    RewardAmountTxt.SetText(amount);
    RewardName.SetText(name);
}

} // namespace game
