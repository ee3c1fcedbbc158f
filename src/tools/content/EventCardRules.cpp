/*
 * Tests the event's card tables, which are all read from one record of title data. The lengths of
 * the price and effect lists come first, then the effects of unbought cards, then the size of the
 * products that the game forms from a building's card and a global one. Last, the cards that the
 * event can offer, from the game's own list and from the event's catalog, are looked up in the
 * table of availability.
 */
#include "game/cards/ChainCard.h"
#include "game/core/Cards.h"
#include "game/event/core/EventDefinition.h"
#include "tools/content/ContentCheck.h"

#include <limits>

namespace content {
namespace {

using game::EventDataHandler::LiveEventData;

/// Building cards go up to level 10: a price for each level below it, and an effect for each
/// level up to one beyond it, entry 0 being the card not yet bought. Global cards end where
/// their lists end, so their lists only need to agree with one another.
void CheckEventCardTables(Check& check) {
    const auto data = check.Title<LiveEventData>("EventOneData");
    const auto sized = [&check](const std::vector<int>& list, std::size_t size, const char* name) {
        check.Require(list.size() == size, "{} has {} entries, not {}", name, list.size(), size);
    };
    // The length is exact here, so a surplus entry is reported as well as a missing one.
    sized(data.BuildingUpgradeBreaks, 11, "BuildingUpgradeBreaks");
    sized(data.BuildingUpgradeCosts, 11, "BuildingUpgradeCosts");
    for (const int cards : data.BuildingUpgradeBreaks) {
        check.Require(cards > 0, "BuildingUpgradeBreaks asks for {} cards", cards);
    }
    const std::pair<const std::vector<int>*, const char*> effects[]{
        {&data.BuildingUpgradeEffects, "BuildingUpgradeEffects"},
        {&data.BuildingUpgradeMagicChance, "BuildingUpgradeMagicChance"},
        {&data.BuildingUpgradeMagicMultiplier, "BuildingUpgradeMagicMultiplier"},
        {&data.BuildingUpgradeCashEffect, "BuildingUpgradeCashEffect"},
        {&data.BuildingUpgradeTrainSpeed, "BuildingUpgradeTrainSpeed"}};
    for (const auto& [list, name] : effects) {
        sized(*list, 12, name);
    }

    const std::size_t globalLevels = data.GlobalUpgradeBreaks.size();
    // The number of card prices sets the measure for the other global lists: with 5 of them, there
    // must be 5 cash prices and 6 entries in each effect list, the first being for the card not
    // yet bought.
    check.Require(globalLevels > 0 && data.GlobalUpgradeCosts.size() == globalLevels,
                  "GlobalUpgradeBreaks and GlobalUpgradeCosts differ in length");
    for (const int cards : data.GlobalUpgradeBreaks) {
        check.Require(cards > 0, "GlobalUpgradeBreaks asks for {} cards", cards);
    }
    for (const auto* list : {&data.GlobalUpgradeEffects, &data.GlobalUpgradeMagicChance,
                             &data.GlobalUpgradeMagicMultiplier, &data.GlobalUpgradeCashEffect}) {
        check.Require(list->size() == globalLevels + 1,
                      "a global effect list has {} entries, not {}", list->size(),
                      globalLevels + 1);
    }
    check.Require(data.GlobalUpgradeEffects.front() == 1 &&
                      data.BuildingUpgradeEffects.front() == 1,
                  "an unbought speed, power or workers card does not multiply by 1");

    // The chains weigh a building's card with the global one of its kind, in whole numbers.
    const auto widest = [](const std::vector<int>& list) {
        // An empty list counts as 0, which makes its product 0; its wrong length has been noted
        // above. The wide type keeps the multiplication below from overflowing before it is
        // compared.
        return list.empty() ? 0LL : static_cast<long long>(std::ranges::max(list));
    };
    const std::pair<const std::vector<int>*, const std::vector<int>*> products[]{
        {&data.BuildingUpgradeEffects, &data.GlobalUpgradeEffects},
        {&data.BuildingUpgradeMagicMultiplier, &data.GlobalUpgradeMagicMultiplier},
        {&data.BuildingUpgradeMagicChance, &data.GlobalUpgradeMagicChance},
        {&data.BuildingUpgradeCashEffect, &data.GlobalUpgradeCashEffect}};
    for (const auto& [building, global] : products) {
        // Pairing the largest entries covers the worst case for lists without negative numbers.
        // Maxima of 40000 and 50000 give 2000000000, which fits; 50000 and 50000 give 2500000000,
        // which is beyond 2147483647 and is reported.
        check.Require(widest(*building) * widest(*global) <= std::numeric_limits<int>::max(),
                      "a building's card weighed with the global one leaves 32 bits");
    }

    for (const game::CardInfo& card : game::AllCards()) {
        // Of the building cards, those of buildings up to 3 count, and from the later ones just
        // these two. Cards left out here, such as investments, may be absent from the table.
        const bool offered =
            card.kind == game::CardKind::Global ||
            (card.kind == game::CardKind::Building &&
             (card.building <= 3 || card.id == "B5Speed" || card.id == "B5Workers"));
        if (offered) {
            check.Require(data.ItemAvailability.contains(card.id), "ItemAvailability lacks {}",
                          card.id);
        }
    }
    for (const platform::CatalogItem& item : check.content.Catalog("CandyEvent")) {
        if (item.itemClass == "card") {
            // These are cards that the event's own catalog adds. Only their presence is tested,
            // not the level they are given.
            check.Require(data.ItemAvailability.contains(item.itemId),
                          "ItemAvailability lacks the event's card {}", item.itemId);
        }
    }
}

const Rule rules[] = {{"EventCards", CheckEventCardTables}};

} // namespace
} // namespace content
