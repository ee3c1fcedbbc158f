/*
 * Tests the chests of the event: which kind each listed free chest is, and what the recipes put
 * into the chests on sale. Both checks compare words with short fixed lists, because a misspelled
 * kind or reward would otherwise go unnoticed until a player opened the chest. The recipes are
 * tested one by one, with problems noted under the chest's id.
 */
#include "game/event/features/chests/EventChestTable.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

constexpr int lastFreeChest = 99;
constexpr std::string_view eventChestIds[]{"common_chest", "uncommon_chest", "epic_chest",
                                           "legendary_chest", "blueprints_chest"};

/// A number without a kind opens a common chest; a word that is no kind opens nothing.
void CheckEventFreeChests(Check& check) {
    constexpr std::string_view words[]{"Common", "Uncommon", "Epic", "Legendary", "Blueprints"};
    const auto chests = check.Title<engine::OrderedMap<int, std::string>>("FreeChestsEvents");
    // Only the numbers that are listed get tested, so gaps are fine, while a number outside 1 to
    // 99 is reported.
    for (const auto& [number, word] : chests) {
        check.Require(number >= 1 && number <= lastFreeChest,
                      "the event's free chest {} is never reached", number);
        check.Require(std::ranges::count(words, word) == 1,
                      "the event's free chest {} is \"{}\", none of the five kinds", number, word);
    }
}

/// The client credits the cash, workers, resources and cards; the server grants only what the
/// inventory holds.
void CheckEventChests(Check& check) {
    constexpr std::string_view extras[]{"resource",     "workers",      "diamonds",
                                        "timeTravel1h", "timeTravel4h", "timeTravel24h"};
    const auto table = check.Title<game::EventChestTable>("EventOneData");
    for (const std::string_view id : eventChestIds) {
        // This loop finds chests that are missing and the test at the start of the next finds
        // those that are unknown, so together they ask for exactly the five ids.
        check.Require(table.Chests.contains(std::string(id)), "the event has no {}", id);
    }
    for (const auto& [id, recipe] : table.Chests) {
        check.Require(std::ranges::count(eventChestIds, id) == 1, "the event sells no {}", id);
        check.Require(game::RarityOf(recipe.rarity).has_value(), "{} has no rarity", id);
        check.Require(recipe.cashLevels >= 1, "{} holds no cash", id);
        for (const auto& [cards, stacks] :
             {std::pair{recipe.productionCards, recipe.productionStacks},
              std::pair{recipe.buildingCards, recipe.buildingStacks}}) {
            // Cards and stacks are either both 0 or both above it. 20 cards in 0 stacks would have
            // nowhere to go, and 0 cards in 2 stacks would leave the stacks empty.
            check.Require(cards >= 0 && stacks >= 0 && (cards == 0) == (stacks == 0),
                          "{} splits {} cards into {} stacks", id, cards, stacks);
        }
        // Both ends are allowed: 0 means that no such card drops, and 100 that one is certain.
        check.Require(recipe.globalPercent >= 0 && recipe.globalPercent <= 100,
                      "{} has a global card in {}%", id, recipe.globalPercent);
        check.Require(recipe.upgradePercent >= 0 && recipe.upgradePercent <= 100,
                      "{} has a global upgrade card in {}%", id, recipe.upgradePercent);
        for (const game::EventChestExtra& extra : recipe.extras) {
            check.Require(std::ranges::count(extras, extra.rewardType) == 1,
                          "{} holds {}, which no one grants", id, extra.rewardType);
            // Unlike the chances above, 0 is refused here, since an extra that cannot drop has no
            // place in the recipe. `least` and `most` may be equal for a fixed amount.
            check.Require(extra.percent > 0 && extra.percent <= 100 && extra.least >= 1 &&
                              extra.most >= extra.least,
                          "{} holds {} in {}% and {} to {}", id, extra.rewardType, extra.percent,
                          extra.least, extra.most);
            check.Require(game::RarityOf(extra.rarity).has_value(), "{}'s {} has no rarity", id,
                          extra.rewardType);
            // Common workers are worth nothing.
            check.Require(extra.rewardType != "workers" || extra.rarity != "common",
                          "{} holds common workers", id);
        }
    }
}

const Rule rules[] = {
    {"FreeChestsEvents", CheckEventFreeChests},
    {"Event chests", CheckEventChests},
};

} // namespace
} // namespace content
