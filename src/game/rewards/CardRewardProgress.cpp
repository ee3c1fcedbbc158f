/*
 * Shows how the cards a player holds compare with the price of the card's next level.
 * NextLevelPrice finds the current level in the save, the investment states or the business line,
 * depending on the card, and reads the matching price tables at that level. Show fills the widgets
 * from the result and also changes the save, where it records the card as seen.
 */
#include "game/rewards/CardRewardProgress.h"

#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Inventory.h"
#include "game/core/UpgradeFamily.h"
#include "game/production/Building.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"

namespace game {
namespace {

struct LevelPrice {
    int cards = 0;
    int cash = 0;
};

/// A level beyond the lists costs what their last entry does.
LevelPrice PriceAt(const std::vector<int>& breaks, const std::vector<int>& costs, int level) {
    // With five entries, level 9 reads index 4. `costs` must be at least as long as `breaks`, or
    // `at` throws.
    const size_t index = std::min<size_t>(level, breaks.size() - 1);
    return {breaks.at(index), costs.at(index)};
}

int InvestmentLevel(const CardInfo& card) {
    for (const auto& state : GlobalVariables::InvestmentStates()) {
        if (state.Name == card.investment) {
            return state.Level;
        }
    }
    // An investment without a state is priced as level 0, the first entry.
    return 0;
}

/// Nothing for the card of a line that does not exist.
std::optional<LevelPrice> NextLevelPrice(const CardInfo& card) {
    const auto& tables = PlayFabController::PFC->Globals.value();
    // Asked first, by id, so a family card is settled before its kind is looked at. The family
    // holds pointers to members, which pick the level from the save and both lists from the
    // tables.
    if (const UpgradeFamily* family = FindUpgradeFamily(card.id)) {
        const int level = *GameHandler::GH->PlayerSave.*family->level;
        return PriceAt(tables.*family->breaks, tables.*family->costs, level);
    }
    if (card.kind == CardKind::Investment) {
        return PriceAt(tables.InvestmentUpgradeBreaks, tables.InvestmentUpgradeCosts,
                       InvestmentLevel(card));
    }
    const Business* line =
        engine::Find<BusinessHandler>()->FindLine(Buildings()[card.building - 1].type, card.line);
    if (!line) {
        return std::nullopt;
    }
    const auto& state = *line->BusinessState;
    // Every effect other than "Speed" is priced by the power tier.
    return PriceAt(tables.ProductionUpgradeBreaks, tables.ProductionUpgradeCost,
                   card.effect == "Speed" ? state.SpeedTier : state.PowerTier);
}

} // namespace

void CardRewardProgress::Show(const CardInfo& card, double count) {
    SetActive(true);
    std::vector<std::string>& seen = GameHandler::GH->PlayerSave->IsNewChests;
    const bool isNew = std::ranges::find(seen, card.id) == seen.end();
    newBanner.SetActive(isNew);
    if (isNew) {
        // Added after the lookup, so this showing still counts as new and the next does not.
        seen.push_back(card.id);
    }

    const std::optional<LevelPrice> price = NextLevelPrice(card);
    iconProgress.SetActive(price.has_value());
    if (price) {
        // 3 cards of 4 give 0.75, and a surplus gives more than 1.
        iconProgress.SetValue(static_cast<float>(count / price->cards));
        iconProgressText.SetText(fmt::format("{} / {}", engine::ToText(count), price->cards));
        checkMark.SetActive(count >= price->cards);
        checkMark.SetTrait("affordable",
                           engine::Trait(engine::Find<Inventory>()->Cash >= price->cash));
    }
}

} // namespace game
