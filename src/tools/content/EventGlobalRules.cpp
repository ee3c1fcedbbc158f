#include "engine/Json.h"
#include "engine/Paths.h"
#include "game/event/core/EventDefinition.h"
#include "game/event/upgrades/globals/GlobalUpgradeRules.h"
#include "platform/Localization.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

namespace Rules = game::GlobalUpgradeRules;
using game::EventDataHandler::EventBuildingUpgrades;
using game::EventDataHandler::LiveEventData;

/// The event's catalog is named after its scene.
constexpr const char* eventCatalog = "CandyEvent";

bool HasTerm(const std::string& key) {
    static const platform::TermTable terms =
        platform::LoadTerms(engine::ContentDirectory() / "terms");
    return terms.contains(key);
}

/// Every level table holds an entry for each of the six levels before a purchase; the cards
/// needed are never none, and the prices are whole numbers of event cash.
void CheckGlobalUpgradeTables(Check& check) {
    const auto tables = check.Title<LiveEventData>("EventOneData").BuildingUpgrades;
    engine::Json json = engine::ToJson(tables);
    for (const auto& [name, list] : json.items()) {
        check.Require(list.size() == 6, "BuildingUpgrades/{} has {} entries, not 6", name,
                      list.size());
        for (const auto& entry : list) {
            check.Require(entry.get<int>() >= 0, "BuildingUpgrades/{} holds {}", name,
                          entry.get<int>());
        }
    }
    for (const Rules::Kind& kind : Rules::All()) {
        for (int level = 0; level < Rules::TopLevel(kind.family); ++level) {
            const auto& breaks = Rules::Breakpoints(kind.family, tables);
            check.Require(level < std::ssize(breaks) && breaks[level] > 0,
                          "{} takes no cards at level {}", kind.itemId, level);
        }
    }
}

/// The screen shows one card for each of the eighteen, named and described in every language,
/// framed by its rarity and opened at a level of the definition.
void CheckGlobalUpgradeCatalog(Check& check) {
    const auto& catalog = check.content.Catalog(eventCatalog);
    const auto data = check.Title<LiveEventData>("EventOneData");
    for (const Rules::Kind& kind : Rules::All()) {
        const std::string id(kind.itemId);
        const platform::CatalogItem* item = check.content.FindInCatalog(eventCatalog, id);
        if (!check.Require(item != nullptr && item->itemClass == "card",
                           "the event's catalog sells no card {}", id)) {
            continue;
        }
        check.Require(HasTerm(item->displayName), "{} has no term for its name \"{}\"", id,
                      item->displayName);
        check.Require(HasTerm(item->description), "{} has no term for its description", id);
        const std::string rarity = kind.building >= 0 ? "epic" : "legendary";
        std::string given;
        try {
            given = engine::ParseJson(item->customData).value("rarity", "");
        } catch (const std::exception&) {
            given.clear();
        }
        check.Require(given == rarity, "{} is \"{}\", not {}", id, given, rarity);
        check.Require(data.ItemAvailability.contains(id), "ItemAvailability lacks {}", id);
    }
    for (const platform::CatalogItem& item : catalog) {
        check.Require(item.itemClass != "card" || Rules::Find(item.itemId) != nullptr,
                      "the event's card {} has no place on the global upgrades screen",
                      item.itemId);
    }
}

const Rule rules[] = {
    {"Event global upgrade tables", CheckGlobalUpgradeTables},
    {"Event global upgrade catalog", CheckGlobalUpgradeCatalog},
};

} // namespace
} // namespace content
