/*
 * Checks the super manager settings and the catalog items that sell these managers. Both rules go
 * through the same list of rarities and build their keys from its words, so a new rarity needs
 * chances, ranges, an item and a picture.
 */
#include "game/cards/supermanagers/ManagerRules.h"

#include "game/core/ResourceRef.h"
#include "game/core/TextCase.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

using game::ManagerRules::rarities;

void CheckSettings(Check& check) {
    const auto settings = check.Title<game::SuperManagerSettings>("SuperManagerSettings");
    const std::vector<std::string> missing = game::ManagerRules::MissingKeys(settings);
    // The lookups below expect their keys to be there, so nothing more is read once one is
    // missing.
    if (!check.Require(missing.empty(), "lacks {}", fmt::join(missing, ", "))) {
        return;
    }
    for (const auto& [step, price] : settings.Prices) {
        check.Require(price > 0, "price {} is not above 0", step);
    }
    for (const std::string_view word : rarities) {
        const std::string rarity(word);
        check.Require(settings.Chances.at(rarity) > 0, "{} managers are never drawn", rarity);
        for (const auto* bounds : {&settings.PowerVariables, &settings.SpeedVariables,
                                   &settings.MagicVariables, &settings.TimeVariables}) {
            // The table is recognised by its address. Times may begin at 1, the other three ranges
            // at 2.
            const int least = bounds == &settings.TimeVariables ? 1 : 2;
            const int min = bounds->at(rarity + "Min");
            // Equal bounds are allowed: 2 to 2 passes, 3 to 2 is reversed.
            check.Require(min >= least && bounds->at(rarity + "Max") >= min,
                          "a range of {} managers is reversed or begins below {}", rarity, least);
        }
    }
}

void CheckItems(Check& check) {
    for (const std::string_view rarity : rarities) {
        // The word "Epic" gives the id "epicSuperManager".
        const std::string id = game::LowerCase(rarity) + "SuperManager";
        const auto* item = check.content.FindInCatalog("", id);
        // Tests for the item again in the next check, so that a missing one is reported under both
        // rules.
        check.Require(item && !item->prices.empty() && item->prices.begin()->first == "DM",
                      "{} is not sold for diamonds", id);
        check.Require(item && item->stackable && !item->transient,
                      "the inventory must count each {} that is bought", id);
        check.Require(Check::HasPicture(game::ResourceRef::IconOf(id)), "{} has no picture", id);
    }
}

const Rule rules[] = {{"SuperManagerSettings", CheckSettings}, {"Super managers", CheckItems}};

} // namespace
} // namespace content
