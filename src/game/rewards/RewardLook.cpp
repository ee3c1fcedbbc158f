#include "game/rewards/RewardLook.h"

#include "game/core/Cards.h"
#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"

namespace game {

std::string QuantityText(double amount) {
    return "x" + MoneyFormat::FormatNumber(amount);
}

std::string RewardIcon(const std::string& rewardType, const std::string& rarity) {
    return ResourceRef::IconOf(rewardType == "superManager" ? rarity + rewardType : rewardType);
}

std::string EffectBadge(std::string_view) {
    return "";
}

} // namespace game
