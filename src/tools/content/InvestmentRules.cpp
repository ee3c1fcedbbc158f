/*
 * Checks the investments and the net worth ladder. Each investment is matched with its catalog
 * item and its picture and, apart from two special ones, with its upgrade card. A passive one then
 * has its yield tested at the best upgrade, while an active one must give a bonus of its own
 * unless it targets workers. The ladder is walked rank by rank, and its top rank also bounds the
 * unlock levels.
 */
#include "game/progression/investments/InvestmentRules.h"
#include "game/core/Cards.h"
#include "game/core/InvestmentUpgrade.h"
#include "game/core/ProgressionRecords.h"
#include "game/core/ResourceRef.h"
#include "tools/content/ContentCheck.h"

#include "engine/Numbers.h"

#include <set>

namespace content {
namespace {

namespace rules = game::InvestmentRules;

constexpr int topRank = 20;

void CheckItem(Check& check, const rules::Data& data) {
    const std::string& name = data.DisplayName;
    const auto& catalog = check.content.Catalog();
    constexpr auto displayName = &platform::CatalogItem::displayName;
    // Any item of that name would prove ownership.
    if (!check.Require(std::ranges::count(catalog, name, displayName) == 1,
                       "exactly one item must be named {}", name)) {
        return;
    }
    const platform::CatalogItem& item = *std::ranges::find(catalog, name, displayName);
    if (name == rules::diamondMine) {
        check.Require(item.itemId == rules::diamondMineProduct && item.Price("RM") &&
                          item.lifetimeSeconds > 0,
                      "the mine must be a store product that expires");
        return;
    }
    // Only the first listed price is compared, so the purchase currency has to come first. The
    // emptiness test precedes it because begin() of an empty container has nothing to read.
    check.Require(item.unique && !item.prices.empty() &&
                      item.prices.begin()->first == data.PurchaseType &&
                      item.prices.begin()->second == data.PurchasePrice,
                  "the item of {} must be unique and have its price", name);
}

/// An upgrade card's effect table must suit what its investment does.
bool SuitsItsCard(const rules::Data& data) {
    const bool boostsBuilding =
        data.Type == rules::active && std::ranges::count(rules::buildings, data.Target) > 0;
    // The group comes from the investment's name. Workers ignores what is produced and Residential
    // ignores the target, while the two building groups differ only in yielding "Power" or "CS".
    switch (game::GroupOfInvestment(data.DisplayName)) {
    case game::InvestmentGroup::Industry:
        return boostsBuilding && data.Produces == "Power";
    case game::InvestmentGroup::Commercial:
        return boostsBuilding && data.Produces == "CS";
    case game::InvestmentGroup::Workers:
        return data.Type == rules::active && data.Target == "Workers";
    case game::InvestmentGroup::Residential:
        return data.Type == rules::passive && data.Produces == "CS";
    }
    return false;
}

void CheckKind(Check& check, const rules::Data& data) {
    const std::string& name = data.DisplayName;
    if (name == rules::diamondMine) {
        check.Require(data.Type == rules::passive && data.PurchaseType == "RM" &&
                          data.Produces == "DM" && data.RMPerTick > 0,
                      "the mine must be passive, cost real money and yield diamonds");
        return;
    }
    check.Require(data.PurchaseType == "CS" || data.PurchaseType == "DM",
                  "{} must cost cash or diamonds", name);
    if (name == rules::cardIndustry) {
        check.Require(data.Type == rules::passive && data.Produces == "Cards" &&
                          data.CardCatalogId == "CardUpgradeIndustry",
                      "the card industry must be passive and yield cards");
        return;
    }
    // The mine and the card industry have returned by now, so neither is held to an upgrade card's
    // effect or to an unlock rank.
    const game::CardInfo* card = game::FindInvestmentCard(name);
    check.Require(card && card->id == data.CardCatalogId, "{} names the wrong card", name);
    check.Require(SuitsItsCard(data), "{} does not do what its card upgrades", name);
    check.Require(data.UnlockLevel >= 1 && data.UnlockLevel <= topRank,
                  "{} must be unlocked by a rank", name);
}

void CheckYield(Check& check, const rules::Data& data) {
    const auto tables = check.Title<game::MagnorClasses::GlobalVariables>("GlobalVariables");
    // The cast comes first so that the product is computed in double and a large tick count cannot
    // overflow an integer. 60 ticks of 60 seconds give 3600 and pass; 59 give 3540 and fail.
    const double cycle = static_cast<double>(data.MaxTicks) * data.TickTime;
    // The last row of the effects table is taken as the best upgrade, so the amount that must fit
    // is the one at full upgrade.
    const float best = game::UpgradedMultiplier(game::InvestmentGroup::Residential, data.Multiplier,
                                                tables.InvestmentUpgradeCashEffects.back());
    constexpr int largest = std::numeric_limits<int>::max();
    check.Require(
        cycle >= 3600 && cycle < largest &&
            rules::CashPerTick(data, tables.CashPerLevel, largest, best) * data.MaxTicks < largest,
        "a cycle of {} must last an hour and yield an amount that fits", data.DisplayName);
}

void CheckInvestments(Check& check) {
    const auto all = check.Title<std::vector<rules::Data>>("Investments");
    // Equal size plus one hit for each known name also shuts out unknown names: they would push
    // the count above the list's size.
    check.Require(all.size() == rules::Names().size(), "the game has {} investments",
                  rules::Names().size());
    for (const std::string_view name : rules::Names()) {
        check.Require(std::ranges::count(all, name, &rules::Data::DisplayName) == 1,
                      "{} must be defined once", name);
    }
    std::set<std::string> bonuses;
    for (const rules::Data& data : all) {
        const std::string& name = data.DisplayName;
        CheckItem(check, data);
        CheckKind(check, data);
        check.Require(Check::HasPicture(game::ResourceRef::IconOf(name)), "{} has no picture",
                      name);
        check.Require(data.Multiplier >= 1 && data.TickTime > 0 && data.Category >= 0 &&
                          data.Category < std::ssize(rules::categories),
                      "{} needs a multiplier from 1, a tick time and a category", name);
        if (data.Type == rules::passive) {
            CheckYield(check, data);
        } else if (data.Target != "Workers") {
            // Two active investments with the same target and product collide here, such as two
            // that both yield "Power" for one building.
            check.Require(bonuses.insert(data.Target + data.Produces).second,
                          "{} gives a bonus that another one gives", name);
        }
    }
}

void CheckLadder(Check& check) {
    const auto ladder = check.Title<game::MagnorClasses::NetworthData>("Networth");
    const std::set<std::string> rarities{"Common", "Uncommon", "Epic", "Legendary"};
    double previous = 0;
    for (int rank = 0; rank <= topRank; ++rank) {
        const double goal = engine::ParseDouble(ladder.Costs.value_or(rank, "")).value_or(0);
        // exchange hands back the earlier goal and stores the new one. The start value 0 means
        // that rank 0 needs a goal above 0. A goal that does not parse counts as 0 and fails, and
        // the next rank is then compared with 0.
        check.Require(goal > std::exchange(previous, goal),
                      "the goal of rank {} must be a plain number above the one before", rank);
        check.Require(rarities.contains(ladder.Rewards.value_or(rank, "")),
                      "rank {} needs a chest's rarity", rank);
        check.Require(!ladder.Titles.value_or(rank, "").empty(), "rank {} needs a title", rank);
    }
}

// Not called rules, because that name is already the namespace alias above.
const Rule registered[] = {{"Investments", CheckInvestments}, {"Networth", CheckLadder}};

} // namespace
} // namespace content
