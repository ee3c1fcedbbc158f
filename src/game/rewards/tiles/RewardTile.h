#pragma once

#include "engine/ui/Widgets.h"

namespace game {

/// What all reward tiles share. A screen adds a tile to any list, sets its reward fields and leaves
/// the rest to the tile, which has a view of its own (120 x 150, or scaled to the width it is
/// given):
///     panel.Add<CloudReward>("Reward cash").Set("cash", 500, "common");
class RewardTile : public engine::Component {
public:
    RewardTile();

    std::string rewardType;
    double quantity = 0;
    std::string rarity;
    /// Optional.
    std::string rewardName;

    void Set(std::string type, double amount, std::string rarityWord);
    /// What a tap does.
    virtual void onClick() = 0;

    ui::Button& button = Add<ui::Button>("tileButton");
    ui::Text& nameText = button.Add<ui::Text>("nameText");
    ui::Text& quantityText = button.Add<ui::Text>("quantityText");
    /// Left empty, it takes the registry's picture of the reward.
    ui::Image& rewardIcon = button.Add<ui::Image>("rewardIcon");

protected:
    /// Shows the name, the amount, the picture and the frame of a lower-case rarity word.
    void SetReward(const std::string& frame);
    void PlayTapSounds() const;
};

} // namespace game
