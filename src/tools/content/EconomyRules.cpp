/*
 * Tests the numbers behind upgrades and the economy. `CheckUpgradeLists` passes the production,
 * family and investment lists to `CheckPrices` and `CheckEffects`; the other checks cover the
 * levels at which cards become available, single settings that the tutorial or the rewards depend
 * on, and the numbered upgrade tiers. Three of the four checks read the same title data and share
 * its name as their rule name, which the registration allows, so their problems appear under one
 * heading.
 */
#include "game/core/Cards.h"
#include "game/core/Formatting.h"
#include "game/core/GlobalVariables.h"
#include "game/core/MoneyFormat.h"
#include "game/core/UpgradeFamily.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

using Tables = game::MagnorClasses::GlobalVariables;
using List = std::vector<int>;

constexpr size_t levels = 11;
constexpr size_t mostTrainLevels = 4;
constexpr int legacyTiers = 15;

bool AllAtLeast(const List& list, int least) {
    return std::ranges::all_of(list, [least](int value) { return value >= least; });
}

// Both lists need the same length, between `fewest` and `most`; passing one number for both asks
// for an exact length. A step costs at least one card, but its cash price may be 0.
void CheckPrices(Check& check, std::string_view name, const List& breaks, const List& costs,
                 size_t fewest, size_t most) {
    check.Require(breaks.size() >= fewest && breaks.size() <= most && costs.size() == breaks.size(),
                  "{} needs {} to {} card prices and as many cash prices", name, fewest, most);
    check.Require(AllAtLeast(breaks, 1) && AllAtLeast(costs, 0), "{} has a price that is too low",
                  name);
}

/// `fresh` is what a new save holds: 1 for a multiplier, 0 for what is added.
void CheckEffects(Check& check, std::string_view name, const List& effects, size_t count,
                  int fresh) {
    // More effects than prices are accepted, fewer are not. An empty list is caught by the next
    // test before its first entry is read.
    check.Require(effects.size() >= count, "{} has fewer effects than prices", name);
    check.Require(!effects.empty() && effects[0] == fresh && AllAtLeast(effects, fresh),
                  "the effects of {} must start at {} and never be lower", name, fresh);
}

// Gives the effect that a family's list has to start with. A speed card of building 2 multiplies,
// so it starts at 1; one of building 5 counts in percent, so it starts at 0. Cards for workers or
// power start at 1 in any building, and the remaining effects are added and start at 0.
int FreshEffect(const game::CardInfo& card) {
    const bool speedInPercent = card.effect == "Speed" && card.building > 3;
    const bool multiplies =
        card.effect == "Speed" || card.effect == "Workers" || card.effect.ends_with("Power");
    return multiplies && !speedInPercent ? 1 : 0;
}

void CheckUpgradeLists(Check& check) {
    const auto tables = check.Title<Tables>("GlobalVariables");
    CheckPrices(check, "production", tables.ProductionUpgradeBreaks, tables.ProductionUpgradeCost,
                levels, levels);
    CheckEffects(check, "production", tables.ProductionUpgradeEffects, levels, 1);
    for (const game::UpgradeFamily& family : game::UpgradeFamilies()) {
        // The trains are the one family with a length of its own, from 2 to 4 prices; the others
        // need exactly 11. The effects are then measured against the number of prices found, not
        // against a fixed count.
        const bool trains = family.id == "B5Train";
        const List& breaks = tables.*family.breaks;
        CheckPrices(check, family.id, breaks, tables.*family.costs, trains ? 2 : levels,
                    trains ? mostTrainLevels : levels);
        CheckEffects(check, family.id, tables.*family.effects, breaks.size(),
                     FreshEffect(*game::FindCard(family.id)));
    }
    CheckPrices(check, "investments", tables.InvestmentUpgradeBreaks, tables.InvestmentUpgradeCosts,
                levels, levels);
    for (const List* effects :
         {&tables.InvestmentUpgradeEffects, &tables.InvestmentUpgradeCashEffects,
          &tables.InvestmentUpgradeWorkersEffects}) {
        CheckEffects(check, "investments", *effects, levels, 0);
    }
}

void CheckAvailability(Check& check) {
    const auto available = check.Title<Tables>("GlobalVariables").ItemAvailability;
    for (const game::CardInfo& card : game::AllCards()) {
        // Investments are exempt. Any other card needs a level of 1 or more, and a card missing
        // from the table reads as 0 and fails.
        check.Require(card.kind == game::CardKind::Investment ||
                          available.value_or(card.id, 0) >= 1,
                      "ItemAvailability has no level for {}", card.id);
    }
    // The tutorial has the player buy these cards at fixed levels, so they may become available
    // earlier but not later. With "B1Speed" at level 4 the tutorial would ask for a card that is
    // not there yet.
    for (const auto& [id, level] : {std::pair{"R1P1Speed", 1}, {"R1P2Speed", 2}, {"B1Speed", 3}}) {
        check.Require(available.value_or(id, 0) <= level, "the tutorial buys {} at level {}", id,
                      level);
    }
}

/// The game's parsers agree only on a plain number, or a whole number and a scale up to "CCCC".
bool IsPositiveAmount(const std::string& text) {
    const auto [number, scale] = game::MoneyFormat::Split(text);
    // A number of 1.5 passes without a scale but fails with one, because only whole numbers may
    // carry a scale. The scale is the text after the first space, and has to be one that
    // `ScalesReverse` turns into a value above 0.
    return number > 0 &&
           (!scale || (number == std::floor(number) &&
                       game::MoneyFormat::ScalesReverse(text.substr(text.find(' ') + 1)) > 0));
}

void CheckSettings(Check& check) {
    const auto tables = check.Title<Tables>("GlobalVariables");
    for (const std::string& cost : {tables.BuildingBUnlockCost, tables.BuildingCUnlockCost}) {
        check.Require(IsPositiveAmount(cost), "the unlock cost \"{}\" is no amount above 0", cost);
    }
    check.Require(tables.BaseProductionMagicMultiplier >= 1,
                  "BaseProductionMagicMultiplier is below 1");
    check.Require(!tables.AutoWorkers && tables.ResourceATradesMultiplier >= 2,
                  "the tutorial needs two workers waiting to be collected by hand");
    // Testing the smallest of the seven values covers them all, so the message cannot tell which
    // one is too low.
    check.Require(
        tables.CashPerLevel > 0 &&
            std::min({tables.CommonCardsPerLevel, tables.UncommonCardsPerLevel,
                      tables.EpicCardsPerLevel, tables.UncommonDropFactor, tables.EpicDropFactor,
                      tables.LegendaryDropFactor, tables.DiamondDropFactor}) > 0,
        "every amount per level and every drop factor must be above 0");
}

void CheckLegacyTiers(Check& check) {
    const auto tiers = check.Title<game::UpgradeDictionaries>("Upgrades");
    for (int tier = 1; tier <= legacyTiers; ++tier) {
        // The tiers are keyed by text, "1" to "15", and each has to be present in all three
        // tables.
        const std::string key = std::to_string(tier);
        check.Require(tiers.BlueprintCosts.contains(key) && tiers.CashCost.contains(key) &&
                          tiers.UpgradeMultiplier.contains(key),
                      "tier {} is incomplete", tier);
    }
}

const Rule rules[] = {
    {"GlobalVariables", CheckUpgradeLists},
    {"GlobalVariables", CheckAvailability},
    {"GlobalVariables", CheckSettings},
    {"Upgrades", CheckLegacyTiers},
};

} // namespace
} // namespace content
