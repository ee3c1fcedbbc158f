#pragma once

#include "game/core/RewardModels.h"

/// How the event's chests name and picture what they hold: the main game's names, but the
/// event's own resources and the event's lines and buildings on its upgrade cards.
namespace game::EventChestLook {

/// Translated; the main game's name for a kind that the event shares with it.
std::string RewardName(const DisplayRewardModel& reward);
std::string RewardIcon(const DisplayRewardModel& reward);
/// 0 to 2 for "resourceA" to "resourceC"; none for any other kind.
std::optional<int> ResourceBuilding(std::string_view rewardType);

} // namespace game::EventChestLook
