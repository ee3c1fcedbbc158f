#pragma once

#include <string>
#include <string_view>

/// How a reward is presented, on a tile or a loot card.
namespace game {

/// "x1,500"
std::string QuantityText(double amount);
/// The registry's picture; a super manager's depends on its rarity. A gift when there is none.
std::string RewardIcon(const std::string& rewardType, const std::string& rarity);
/// The picture of what an upgrade card improves; empty for any other reward.
std::string EffectBadge(std::string_view rewardType);
/// "Production Upgrade" and the like, translated; empty for what is not an upgrade card.
std::string CardClassName(std::string_view rewardType);
/// "Epic Chest" for "epic_chest".
std::string ChestName(std::string_view chestId);

} // namespace game
