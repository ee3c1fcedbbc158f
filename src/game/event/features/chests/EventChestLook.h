#pragma once

#include "game/core/RewardModels.h"
#include "game/rewards/ChestRecords.h"

/// How the event's chests name and picture what they hold: the main game's names, but the
/// event's own resources and the event's lines and buildings on its upgrade cards.
namespace game::EventChestLook {

/// Translated; the main game's name for a kind that the event shares with it.
std::string RewardName(const DisplayRewardModel& reward);
std::string RewardIcon(const DisplayRewardModel& reward);
/// The closed chest of the event: the uncommon one wears candy where the main game's wears a
/// leaf; the others are the main game's.
std::string ChestSprite(LootChestType type);
/// The picture of an item of the event's shop or of a reward of its chests: its own chests and
/// the cash bundles' candy bills, else the main game's picture of the id.
std::string ItemPicture(const std::string& itemId);
/// 0 to 2 for "resourceA" to "resourceC"; none for any other kind.
std::optional<int> ResourceBuilding(std::string_view rewardType);

} // namespace game::EventChestLook
