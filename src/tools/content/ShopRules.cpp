/*
 * Checks what the shop sells: products for real money, goods for diamonds, special offers, and the
 * settings and stock of the carousel. The catalog rules look up fixed ids, while the offer and
 * stock rules walk through the data and test what they find. Small helpers accept a null item, so
 * the result of a lookup can be passed to them directly and a missing item is reported like a
 * wrong one.
 */
#include "game/shop/ShopRules.h"
#include "game/core/Cards.h"
#include "game/core/CarouselModels.h"
#include "game/shop/offers/OfferContents.h"
#include "server/Currency.h"
#include "tools/content/ContentCheck.h"

#include <algorithm>

namespace content {
namespace {

using platform::CatalogItem;

bool IsProduct(const CatalogItem* item) {
    return item && item->itemClass == "rmpurchase" && item->Price("RM") > 0;
}

// Only the first listed price counts, so an item that lists DM after another currency fails.
bool CostsDiamonds(const CatalogItem* item) {
    return item && !item->prices.empty() && item->prices.begin()->first == "DM";
}

// Gives 0 for a missing item, an item without a bundle and a currency that the bundle lacks.
int Bundled(const CatalogItem* item, const std::string& currency) {
    return item && item->bundle ? item->bundle->currencies.value_or(currency, 0) : 0;
}

void CheckProducts(Check& check) {
    for (const char* id : game::shop::diamondPacks) {
        const auto* plain = check.content.FindItem(id);
        const auto* doubled = check.content.FindItem(game::shop::DoubledId(id));
        // Both items are proven to exist before their prices are compared. A pack of 100 diamonds
        // needs a variant with exactly 200 at the same price.
        check.Require(IsProduct(plain) && IsProduct(doubled) && Bundled(plain, "DM") > 0 &&
                          Bundled(doubled, "DM") == 2 * Bundled(plain, "DM") &&
                          plain->Price("RM") == doubled->Price("RM"),
                      "{} must be a product with a variant of twice the diamonds at its price", id);
    }
    for (const char* id : {"divozodidor", "rarorozozedu", "diamondmine"}) {
        const auto* item = check.content.FindItem(id);
        check.Require(IsProduct(item) && item->lifetimeSeconds > 0,
                      "{} must be a product that expires", id);
    }
}

void CheckDiamondGoods(Check& check) {
    for (const char* id :
         {"uncommon_chest", "epic_chest", "legendary_chest", "diamond_chest", "blueprints_chest",
          "uncommonSuperManager", "epicSuperManager", "legendarySuperManager", "timeTravel1h",
          "timeTravel4h", "timeTravel24h"}) {
        check.Require(CostsDiamonds(check.content.FindItem(id)), "{} must list DM first", id);
    }
    // Three levels and three sizes make nine bundles, and each id comes from the function that the
    // shop rules provide.
    for (const int level : {5, 10, 15}) {
        for (const char* size : {"low", "mid", "high"}) {
            const std::string id = game::shop::GetCashBundleId(level, size);
            const auto* item = check.content.FindItem(id);
            check.Require(CostsDiamonds(item) && Bundled(item, "CS") > 0,
                          "{} must be cash for diamonds", id);
        }
    }
}

void CheckOffer(Check& check, const CatalogItem& item) {
    const auto offer = game::BuildOffer(item);
    // The rest reads the built offer and the item's bundle, so an item that fails here is left
    // after this one report.
    if (!check.Require(offer && IsProduct(&item),
                       "{} must be a product with a bundle and its terms", item.itemId)) {
        return;
    }
    check.Require(offer->MaxPurchases >= 1 && offer->TimeLimit > 0 && !offer->ValueTag.empty() &&
                      (offer->Type == "Low" || offer->Type == "High"),
                  "{} must have a purchase limit, a time, a value and a type", item.itemId);
    // Beside a chest the card has room for three lines, without one for four.
    check.Require(offer->Contents.size() <= (offer->ContainsChest ? 3u : 4u),
                  "{} has more lines than fit its card", item.itemId);
    // What the player receives must match what the card shows: a bundled item is either the
    // offer's chest or stands on exactly one line. An item without a line, or with two, is
    // reported.
    for (const std::string& id : item.bundle->items) {
        check.Require(
            id == offer->ChestType ||
                std::ranges::count(offer->Contents, id, &game::DisplayRewardModel::rewardType) == 1,
            "{} holds {}, which its card does not show", item.itemId, id);
    }
}

void CheckOffers(Check& check) {
    for (const CatalogItem& item : check.content.Catalog()) {
        if (game::IsSpecialOffer(item)) {
            CheckOffer(check, item);
        }
    }
    // A placeholder stands for a card still to be drawn. It must be countable, must not be
    // transient and must not unpack into other items, or it would be gone before the draw.
    for (const game::CardPlaceholder& kind : game::cardPlaceholders) {
        const auto* item = check.content.FindItem(kind.itemId);
        check.Require(item && item->stackable && !item->transient && !item->bundle,
                      "{} must stay in the inventory until its card is drawn", kind.itemId);
    }
}

void CheckCarouselSettings(Check& check) {
    const auto settings = check.Title<game::CarouselTitleDataModel>("CarouselSettings");
    // Writing the settings back to JSON yields the names of their fields. Looking these up in the
    // raw data finds a key that is absent there, although the settings object has a value for it.
    const engine::Json keys = engine::ToJson(settings);
    for (const auto& [key, value] : keys.items()) {
        check.Require(check.content.TitleData("CarouselSettings").contains(key), "{} is missing",
                      key);
    }
    check.Require(settings.maxItems == game::shop::carouselSize, "the strip shows 8 items or none");
    // Equal bounds are accepted, and so is 0; 99 is the highest discount.
    check.Require(0 <= settings.minDiscount && settings.minDiscount <= settings.maxDiscount &&
                      settings.maxDiscount < 100,
                  "discounts lie between 0 and 100");
    check.Require(settings.rawGoodsMinQuant > 0 && settings.finishedGoodsMinQuant > 0,
                  "goods come in quantities of 1 or more");
}

// Tests the stock row by row and then as a whole. Rows without an item id stand for a kind of card
// and do not count towards filling the strip.
void CheckCarouselStock(Check& check) {
    size_t items = 0;
    int freeItems = 0;
    for (const engine::Json& row : check.content.Table("CarouselStock")) {
        const std::string id = row.value("ItemId", "");
        check.Require(row.at("Weight") > 0 && row.at("Price") > 0, "{} needs a weight and a price",
                      row.dump());
        if (id.empty()) {
            check.Require(row.at("Kind") >= 0 && row.at("Kind") <= 3,
                          "there are four kinds of card");
            continue;
        }
        ++items;
        // Adds 1 for a row that may be free; without the field it may not.
        freeItems += row.value("MayBeFree", false);
        const auto* item = check.content.FindItem(id);
        // Chests and time travel are handed over one at a time.
        const bool isSingle =
            item && (item->itemClass == "chest" || item->itemClass == "timetravel");
        // Delivery knows single items, currencies and cards. The blueprints chest is refused by
        // name, since its class alone could let it through.
        check.Require(id != "blueprints_chest" &&
                          (isSingle || server::currency::CodeOf(id) || game::FindCard(id)),
                      "{} would never be delivered", id);
        // Lot size times lots is the most that one card can sell. Both count as 1 when absent, so
        // a row without them passes, and two lots of 1 fail.
        check.Require(!isSingle || row.value("LotSize", 1) * row.value("MaxLots", 1) == 1,
                      "{} is sold singly", id);
    }
    // There must be as many items that may be free as there are free chances, besides enough items
    // for the whole strip.
    check.Require(items >= game::shop::carouselSize &&
                      freeItems >= check.content.TitleData("CarouselSettings").at("freeChances"),
                  "the stock must fill a strip, free items included");
    // Factory goods are described in two places, so the catalog entry must agree with the goods
    // table in its name and be kept as a stack.
    for (const engine::Json& good : check.content.TitleData("FactoryGoods").at("GoodsInfos")) {
        const auto* item = check.content.FindItem(good.at("CatalogID").get<std::string>());
        check.Require(
            item && item->itemClass == "factorygoods" && item->stackable && !item->transient &&
                item->displayName == good.at("Name").get<std::string>(),
            "the catalog must list {} as a stackable good of that name", good.at("Name").dump());
    }
}

const Rule rules[] = {
    {"Catalog", CheckProducts},
    {"Catalog", CheckDiamondGoods},
    {"Offers", CheckOffers},
    {"CarouselSettings", CheckCarouselSettings},
    {"CarouselStock", CheckCarouselStock},
};

} // namespace
} // namespace content
