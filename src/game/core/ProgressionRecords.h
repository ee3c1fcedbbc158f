#pragma once

#include "engine/OrderedMap.h"
#include "game/core/RewardModels.h"

namespace game::MagnorClasses {

/// One quest of one level.
struct QuestData {
    int Level = 0;
    int Id = 0;
    std::string QuestDescription;
    std::string FullDescription;
    std::string LongDescription;
    /// The kind of goal, such as "Collect".
    std::string Type;
    /// What is counted, such as "Cash".
    std::string Target;
    std::string TargetType;
    std::string Goal;
    std::string Reward;

    ENGINE_RECORD(QuestData, Level, Id, QuestDescription, FullDescription, LongDescription, Type,
                  Target, TargetType, Goal, Reward);
};

/// By milestone number: the amount to reach, the reward and the term of the title.
struct NetworthData {
    engine::OrderedMap<int, std::string> Costs;
    engine::OrderedMap<int, std::string> Rewards;
    engine::OrderedMap<int, std::string> Titles;

    ENGINE_RECORD(NetworthData, Costs, Rewards, Titles);
};

/// Something that is counted for life, with rewards along the way.
struct Achievement {
    std::string Type;
    /// Goal, as an amount text, to the reward for reaching it.
    engine::OrderedMap<std::string, DisplayRewardModel> Breaks;

    ENGINE_RECORD(Achievement, Type, Breaks);
};

struct AchievementsData {
    std::vector<Achievement> Achievements;

    ENGINE_RECORD(AchievementsData, Achievements);
};

} // namespace game::MagnorClasses
