#pragma once

#include "engine/ui/Widgets.h"

namespace game {

/// A tile that shows a train's reward, and is tapped to collect it.
class TrainRewardDisplay : public ui::Button {
public:
    TrainRewardDisplay() { SetInteractable(false); }

    /// Without a quantity it stands for a single chest.
    void SetReward(int rewardId, std::optional<int> quantity);
    /// Any picture, amount and name, as the live event's tiles show them.
    void Show(const std::string& icon, const std::string& amount, const std::string& name);

private:
    ui::Image& RewardIcon = Add<ui::Image>("RewardIcon");
    ui::Text& RewardAmountTxt = Add<ui::Text>("RewardAmountTxt");
    ui::Text& RewardName = Add<ui::Text>("RewardName");
};

} // namespace game
