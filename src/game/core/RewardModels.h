#pragma once

#include "engine/Record.h"

namespace game {

/// One reward as it is shown and granted.
struct DisplayRewardModel {
    /// A currency, a resource or a catalog id.
    std::string rewardType;
    std::string rarity;
    std::string quantity;

    bool operator==(const DisplayRewardModel&) const = default;
    ENGINE_RECORD(DisplayRewardModel, rewardType, rarity, quantity);
};

/// One possible reward of a weighted list.
struct RewardModel {
    std::string ImageName;
    std::string RewardType;
    std::string RewardDescription;
    std::string Name;
    std::string Rarity;
    /// The list it belongs to, such as "Video" or "Normal".
    std::string Table;
    int Weight = 0;
    double Quantity = 0;
};

/// A named list of possible rewards.
struct GameDataModel {
    std::string WorldName;
    std::vector<RewardModel> Rewards;
};

namespace MagnorClasses {

/// One line of a claimed daily login.
struct DailyLoginReward {
    std::string ItemName;
    int Quantity = 0;
    std::string Rarity;

    ENGINE_RECORD(DailyLoginReward, ItemName, Quantity, Rarity);
};

} // namespace MagnorClasses

} // namespace game
