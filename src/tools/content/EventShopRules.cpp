#include "game/event/features/shop/EventShopRules.h"
#include "engine/Paths.h"
#include "game/rewards/ChestRecords.h"
#include "game/shop/ShopRules.h"
#include "platform/Localization.h"
#include "tools/content/ContentCheck.h"

#include <set>

namespace content {
namespace {

using platform::CatalogItem;

/// The catalog of every event scene that the event descriptions name.
std::set<std::string> EventCatalogs(const Check& check) {
    std::set<std::string> versions;
    for (const engine::Json& event : check.content.TitleData("EventInfo").at("Events")) {
        versions.insert(event.at("SceneName").get<std::string>());
    }
    return versions;
}

/// What the event shop sells for diamonds is in each event's catalog, and the cash bundles hold
/// event cash only: anything else in them would be granted to the main game.
void CheckEventShopGoods(Check& check) {
    for (const std::string& version : EventCatalogs(check)) {
        for (const char* id : {"uncommon_chest", "epic_chest", "legendary_chest", "timeTravel1h",
                               "timeTravel4h", "timeTravel24h"}) {
            const CatalogItem* item = check.content.FindInCatalog(version, id);
            check.Require(item && item->Price("DM") > 0, "catalog {} must sell {} for diamonds",
                          version, id);
        }
        for (const int level : {5, 10, 15}) {
            for (const char* size : {"low", "mid", "high"}) {
                const std::string id = game::shop::GetCashBundleId(level, size);
                const CatalogItem* item = check.content.FindInCatalog(version, id);
                check.Require(item && item->itemClass == "eventcashbundle" &&
                                  item->Price("DM") > 0 && item->bundle &&
                                  item->bundle->items.empty() &&
                                  item->bundle->currencies.size() == 1 &&
                                  item->bundle->currencies.value_or("CS", 0) > 0,
                              "{} of catalog {} must be event cash for diamonds", id, version);
            }
        }
    }
}

/// The event's offers: a few, each a product for a range of event levels, with a name that reads
/// in every language and goods that the event can hand over.
void CheckEventOffers(Check& check) {
    static const platform::TermTable terms =
        platform::LoadTerms(engine::ContentDirectory() / "terms");
    const std::vector<CatalogItem>& catalog = check.content.Catalog();
    const auto offers = game::EventShop::BuildEventOffers(catalog);
    check.Require(!offers.empty() && offers.size() <= 5, "there are {} event offers, not 1 to 5",
                  offers.size());
    for (const game::EventShop::EventOfferData& offer : offers) {
        const CatalogItem* item =
            check.content.FindInCatalog(server::Content::primaryCatalog, offer.ItemId);
        check.Require(item && item->itemClass == "rmpurchase" && item->Price("RM") > 0,
                      "the event offer {} must be a product", offer.ItemId);
        check.Require(1 <= offer.MinLevel && offer.MinLevel <= offer.MaxLevel,
                      "the event offer {} is shown at levels {} to {}", offer.ItemId,
                      offer.MinLevel, offer.MaxLevel);
        check.Require(offer.Cash > 0 && !offer.ValueTag.empty(),
                      "the event offer {} must name its event cash and its value", offer.ItemId);
        check.Require(terms.contains(offer.DisplayName), "the event offer {} has no term for {}",
                      offer.ItemId, offer.DisplayName);
        for (const std::string& id :
             item && item->bundle ? item->bundle->items : std::vector<std::string>{}) {
            check.Require(game::IsChestId(id) || id.starts_with("timeTravel"),
                          "the event offer {} holds {}, which the event cannot hand over",
                          offer.ItemId, id);
        }
    }
}

const Rule rules[] = {
    {"Event shop goods", CheckEventShopGoods},
    {"Event offers", CheckEventOffers},
};

} // namespace
} // namespace content
