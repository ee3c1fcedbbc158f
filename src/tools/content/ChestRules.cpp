/*
 * Tests six kinds of chest against the content: their catalog items and pictures, the recipes they
 * are filled from, and the list that gives each free chest its kind. The entries of `rules`
 * register the three checks while the program starts, and `FindProblems` runs them later. A check
 * notes a problem and goes on, so one run can report several, but a key missing under `at` throws
 * and ends that check early.
 */
#include "game/core/ResourceRef.h"
#include "game/rewards/ChestRecords.h"
#include "server/rewards/RewardLine.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

using engine::Json;

constexpr const char* chestIds[]{"common_chest",    "uncommon_chest",   "epic_chest",
                                 "legendary_chest", "blueprints_chest", "diamond_chest"};
constexpr int lastFreeChest = 100;

void CheckChestItems(Check& check) {
    for (const std::string id : chestIds) {
        const platform::CatalogItem* item = check.content.FindItem(id);
        // `Require` returns its condition, so the item's fields are read only when the item was
        // found. The pictures below are tested either way.
        if (check.Require(item != nullptr, "{} is not in the catalog", id)) {
            check.Require(!item->displayName.empty(), "{} has no display name", id);
            check.Require(!item->stackable && !item->bundle && !item->transient,
                          "{} must be an instance of its own", id);
            check.Require(id == "common_chest" ||
                              (!item->prices.empty() && item->prices.begin()->first == "DM"),
                          "{} must be priced in diamonds first", id);
        }
        check.Require(Check::HasPicture(game::ResourceRef::IconOf(id)), "{} has no icon", id);
        // The empty part stands for the sprite of the whole chest, so each kind needs three
        // pictures besides its icon.
        for (const char* part : {"", "_base", "_lid"}) {
            const std::string sprite = game::ChestSprite(game::ChestTypeOf(id)) + part;
            check.Require(Check::HasPicture(sprite), "the picture {} is missing", sprite);
        }
    }
}

void CheckExtra(Check& check, const std::string& chest, const Json& extra) {
    // A drop has to end up in the save or in the wallet. A type in neither group is reported, as
    // the player would see nothing of it.
    const std::string type = extra.at("rewardType");
    const std::string rarity = extra.at("rarity");
    const bool isInSave = type == "resource" || server::IsCreditedByClient(type);
    const bool isInWallet = type == "diamonds" || type == "research" || type == "timeTravel1h" ||
                            type == "timeTravel4h" || type == "timeTravel24h";
    check.Require(isInSave || isInWallet, "{} drops {}, which nothing shows", chest, type);
    check.Require(game::RarityOf(rarity).has_value(), "{} drops {} of no rarity", chest, type);
    check.Require(rarity != "common" || (type != "workers" && type != "superManager"),
                  "{} drops common {}, worth nothing", chest, type);
    // The range may be a single number, but not reversed or below 1. A super manager has to have
    // `most` at 1, which leaves 1 as its only amount.
    check.Require(extra.at("least") >= 1 && extra.at("most") >= extra.at("least") &&
                      (type != "superManager" || extra.at("most") == 1),
                  "{} drops an impossible amount of {}", chest, type);
}

void CheckRecipes(Check& check) {
    const Json& tables = check.content.TitleData("GlobalVariables");
    for (const char* key :
         {"CashPerLevel", "CommonCardsPerLevel", "UncommonCardsPerLevel", "EpicCardsPerLevel",
          "UncommonDropFactor", "EpicDropFactor", "LegendaryDropFactor", "DiamondDropFactor"}) {
        // A missing key reads as 0 and so fails like a value that is too low.
        check.Require(tables.value(key, 0.0) > 0, "{} must be above 0", key);
    }
    for (const std::string id : chestIds) {
        const Json& recipe = check.content.Table("Chests").at(id);
        const std::string factor = recipe.at("factor");
        // An empty factor is allowed and means that the recipe names none; any other has to be a
        // key of the global variables.
        check.Require(factor.empty() || tables.contains(factor), "{} has an unknown factor", id);
        check.Require(game::RarityOf(recipe.at("cashRarity").get<std::string>()).has_value(),
                      "the cash of {} has no rarity", id);
        for (const Json& extra : recipe.at("extras")) {
            CheckExtra(check, id, extra);
        }
    }
}

void CheckFreeChests(Check& check) {
    constexpr std::string_view words[]{"Common",    "Uncommon",   "Epic",
                                       "Legendary", "Blueprints", "Diamond"};
    const auto chests = check.Title<engine::OrderedMap<int, std::string>>("FreeChests");
    for (int number = 1; number <= lastFreeChest; ++number) {
        // A number missing from the list reads as an empty word, which matches no kind, so gaps
        // between 1 and 100 are reported too.
        check.Require(std::ranges::count(words, chests.value_or(number, "")) == 1,
                      "free chest {} is none of the six kinds", number);
    }
}

const Rule rules[] = {
    {"Chest items", CheckChestItems}, {"Chests", CheckRecipes}, {"FreeChests", CheckFreeChests}};

} // namespace
} // namespace content
