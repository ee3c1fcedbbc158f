/*
 * Checks that catalog items, pack odds and the resource registry hold what the game looks up by
 * fixed name. One helper gathers the ids of cards and time travels, and three rules share that
 * list: for the catalog entries, for clashes with other items' ids, and for the registry entries.
 * The picture rule flattens the registry and its groups into one list, so that ids are compared
 * across all of them.
 */
#include "engine/Paths.h"
#include "game/core/Cards.h"
#include "game/core/ResourceRef.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

using game::ResourceRef;
using SpriteSheet = std::map<int, std::string>;

constexpr const char* timeTravels[]{"timeTravel1h", "timeTravel4h", "timeTravel24h"};
constexpr size_t packCards = 11;

/// The ids of the cards and time travels.
std::vector<std::string> CountedIds() {
    std::vector<std::string> ids(std::begin(timeTravels), std::end(timeTravels));
    for (const game::CardInfo& card : game::AllCards()) {
        ids.push_back(card.id);
    }
    return ids;
}

void CheckWalletItems(Check& check) {
    for (const std::string& id : CountedIds()) {
        const auto* item = check.content.FindInCatalog("", id);
        if (check.Require(item && item->stackable, "{} must be a stackable item", id)) {
            // The condition picks the rule by id: a card needs the class, and whatever else is in
            // the list is a time travel and needs a price. A missing price fails too, since an
            // empty optional is less than any value.
            check.Require(game::FindCard(id) ? item->itemClass == "card" : item->Price("DM") > 0,
                          "{} must be of the class \"card\" or, as a time travel, cost diamonds",
                          id);
        }
    }
    for (const char* id : {"cardRandomOne", "cardRandomFour", "cardRandomEight"}) {
        const auto* pack = check.content.FindInCatalog("", id);
        check.Require(pack && !pack->transient && !pack->prices.empty() &&
                          pack->prices.begin()->first == "DM",
                      "{} must be kept once bought, and list its price in DM first", id);
    }
}

void CheckIdsAreDistinct(Check& check) {
    std::vector<std::string> matched = CountedIds();
    matched.insert(matched.end(), {"divozodidor", "rarorozozedu"});
    for (const platform::CatalogItem& item : check.content.Catalog()) {
        for (const std::string& id : matched) {
            // An item's id may contain a matched one only by being equal to it. An item
            // "timeTravel4hBonus" would fail against "timeTravel4h", while "timeTravel24h" passes,
            // as the 2 breaks the match.
            check.Require(item.itemId == id || item.itemId.find(id) == std::string::npos,
                          "{} would be taken for {}", item.itemId, id);
        }
    }
}

void CheckPackOdds(Check& check) {
    const engine::Json& odds = check.content.Table("CardPackOdds");
    // The number of entries is tied to packCards, so adding or removing a card in the table needs
    // a change of that constant too.
    check.Require(odds.size() == packCards, "the shop shows the odds of {} cards", packCards);
    for (const engine::Json& entry : odds) {
        const auto card = entry.at("Card").get<std::string>();
        check.Require(game::FindCard(card) && entry.at("Weight") > 0,
                      "{} must be a card with a weight", card);
    }
}

void CheckRegistryNames(Check& check) {
    // Starts from the counted ids, so a new card needs a registry entry without any edit here; the
    // fixed names follow.
    std::vector<std::string> names = CountedIds();
    names.insert(names.end(), {"resourceA",
                               "resourceB",
                               "resourceC",
                               "Laboratory",
                               "Bakery",
                               "cash",
                               "diamonds",
                               "research",
                               "diamondssmall",
                               "diamondsmedium",
                               "diamondslarge",
                               "common_chest",
                               "uncommon_chest",
                               "epic_chest",
                               "legendary_chest",
                               "blueprints_chest",
                               "diamond_chest",
                               "commonitemcard",
                               "epicitemcard",
                               "legendaryitemcard",
                               "uncommonSuperManager",
                               "epicSuperManager",
                               "legendarySuperManager",
                               "bakeryBlueprints"});
    for (const std::string& name : names) {
        check.Require(ResourceRef::FindBusinessResourceInfo(name) != nullptr, "no entry for {}",
                      name);
    }
    for (const char* name : {"AquaButton", "BlueButton", "GreenButton", "GreyButton"}) {
        check.Require(Check::HasPicture(ResourceRef::FindUISprite(name)), "no picture for {}",
                      name);
    }
}

void CheckRegistryPictures(Check& check) {
    // Not const, because operator[] of a map adds an empty string for a number that the sheet
    // lacks. The comparison below then fails for an entry that names a picture.
    auto sheet = engine::FromJson<SpriteSheet>(
        engine::ReadJsonFile(engine::ContentDirectory() / "sprite-sheets/default.json"));
    const ResourceRef& all = ResourceRef::Instance();
    // A copy, so that appending the groups leaves the shared registry as it is.
    std::vector<game::ResourceInfo> entries = all.Resources;
    for (const auto* group :
         {&all.GreenHouseRef, &all.LaboratoryRef, &all.BakeryRef, &all.Investments, &all.Cards,
          &all.ProductionUpgradeCards, &all.InvestmentCards, &all.EpicLegendaryCards}) {
        entries.insert(entries.end(), group->Resources.begin(), group->Resources.end());
    }
    std::set<int> ids;
    for (const game::ResourceInfo& entry : entries) {
        // One set covers the main list and the groups, so an entry repeated in a group fails just
        // like a reused number.
        check.Require(ids.insert(entry.ID).second, "the ID {} is used twice", entry.ID);
        check.Require(Check::HasPicture(entry.Icon), "{} has no picture", entry.DataName);
        // A negative number means no inline sprite, and the sheet is then not consulted.
        check.Require(entry.InLineID < 0 || sheet[entry.InLineID] == entry.Icon,
                      "the inline sprite of {} is not its picture", entry.DataName);
    }
}

const Rule rules[] = {
    {"Catalog", CheckWalletItems},       {"Catalog", CheckIdsAreDistinct},
    {"CardPackOdds", CheckPackOdds},     {"Registry", CheckRegistryNames},
    {"Registry", CheckRegistryPictures},
};

} // namespace
} // namespace content
