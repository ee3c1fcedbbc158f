/*
 * Turns reward ids into the texts and picture names that tiles show. Each function looks the id up
 * in a registry or among the cards and falls back to a gift picture or an empty string, so callers
 * can pass an id of another sort.
 */
#include "game/rewards/RewardLook.h"

#include "game/core/Cards.h"
#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/shell/ScriptLocalization.h"

namespace game {
namespace {

// The first text is compared with a card's effect, letter for letter; an effect without a row here
// gets no badge.
constexpr std::pair<std::string_view, const char*> effectBadges[]{
    {"Speed", "icons/speed"},
    {"Power", "icons/power"},
    {"MagicChance", "icons/magic_chance"},
    {"MagicPower", "icons/magic_power"},
    {"Workers", "resources/workers"},
    {"Cash", "resources/cash"},
    {"Line", "icons/plus"},
    {"Storage", "icons/storage"},
    {"Train", "trains/engine"},
};

} // namespace

std::string QuantityText(double amount) {
    return "x" + MoneyFormat::FormatNumber(amount);
}

std::string RewardIcon(const std::string& rewardType, const std::string& rarity) {
    // A super manager's key has the rarity in front, so "epic" gives "epicsuperManager". Other
    // rewards are looked up by their id alone, whatever their rarity.
    const std::string icon =
        ResourceRef::IconOf(rewardType == "superManager" ? rarity + rewardType : rewardType);
    return icon.empty() ? "icons/gift" : icon;
}

std::string EffectBadge(std::string_view rewardType) {
    if (const CardInfo* card = FindCard(rewardType)) {
        for (const auto& [effect, badge] : effectBadges) {
            if (effect == card->effect) {
                return badge;
            }
        }
    }
    return "";
}

std::string CardClassName(std::string_view rewardType) {
    const CardInfo* card = FindCard(rewardType);
    if (!card) {
        return "";
    }
    switch (card->kind) {
    case CardKind::Production:
        return ScriptLocalization::Production_Upgrade();
    case CardKind::Investment:
        return ScriptLocalization::Investment_Upgrade();
    case CardKind::Building:
        return ScriptLocalization::Building_Upgrade();
    case CardKind::Global:
        return ScriptLocalization::Global_Upgrade();
    }
    // Reached only by a kind that has no case above; a new kind needs its own case to get a name.
    return "";
}

std::string ChestName(std::string_view chestId) {
    const ResourceInfo* chest = ResourceRef::FindBusinessResourceInfoByCatalog(chestId);
    return chest ? LocalName(chest->DisplayName) : "";
}

} // namespace game
