/*
 * Turns the raw catalog into what the event shop shows: cash bundles for a level, diamond prices
 * and offers. The functions keep no state and work only on their arguments. BuildEventOffers
 * passes each event offer of the catalog to Build, which counts the bundle's contents into display
 * tiles and reads the level range from the custom data. OffersToSpawn then picks from that list by
 * level, cards already loaded and purchases made.
 */
#include "game/event/features/shop/EventShopRules.h"

#include "engine/Numbers.h"
#include "engine/OrderedMap.h"
#include "game/cards/CardHandler.h"
#include "game/shop/ShopRules.h"
#include "game/shop/offers/OfferContents.h"
#include "platform/backend/BackendRecords.h"

#include <algorithm>

namespace game::EventShop {
namespace {

// The position here is the bundle's index in the result of CashBundlesFor, so low, mid and high
// are 0, 1 and 2; the shop's names and tiles rely on the same order.
constexpr const char* bundleSizes[]{"low", "mid", "high"};
constexpr const char* timeTravels[]{"timeTravel1h", "timeTravel4h", "timeTravel24h"};
// The order matters: Build keeps the last kind that matches, so a word that contains another has
// to stand after it.
constexpr const char* chests[]{"common_chest", "uncommon_chest", "epic_chest", "legendary_chest",
                               "diamond_chest"};
// First the word looked for in the item ids, then the rarity given to its tile.
constexpr std::pair<const char*, const char*> placeholders[]{{"cardCommon", "common"},
                                                             {"cardUncommon", "uncommon"},
                                                             {"cardEpic", "epic"},
                                                             {"cardLegendary", "legendary"}};

/// The custom data of an offer item.
struct EventOfferCustomData {
    int MinLevel = 0;
    int MaxLevel = 0;
    int MaxPurchases = 0;
    std::string ValueTag;
    std::string Type;
    std::string Category;
    int TimeLimit = 0;
    int Cash = 0;

    ENGINE_RECORD(EventOfferCustomData, MinLevel, MaxLevel, MaxPurchases, ValueTag, Type, Category,
                  TimeLimit, Cash);
};

// The pointer leads into the caller's vector and is valid only while that vector is unchanged; it
// is null when no item has the id.
const platform::CatalogItem* Find(const std::vector<platform::CatalogItem>& catalog,
                                  const std::string& itemId) {
    const auto item = std::ranges::find(catalog, itemId, &platform::CatalogItem::itemId);
    return item == catalog.end() ? nullptr : &*item;
}

// The tests run in this order and the first match wins; a card that passes none of them is epic.
std::string CardRarity(const std::string& cardId) {
    if (CardHandler::IsCardProduction(cardId)) {
        return "common";
    }
    if (CardHandler::IsCardInvestment(cardId)) {
        return "uncommon";
    }
    return CardHandler::IsCardGlobal(cardId) ? "legendary" : "epic";
}

bool IsCard(const std::string& itemId) {
    return CardHandler::IsCardProduction(itemId) || CardHandler::IsCardBuilding(itemId) ||
           CardHandler::IsCardInvestment(itemId);
}

/// Ids count by containment, as the offers were always read: "uncommon_chest" also counts as a
/// "common_chest", and the later kind wins.
EventOfferData Build(const platform::CatalogItem& item) {
    EventOfferData offer;
    engine::OrderedMap<std::string, int> words;
    engine::OrderedMap<std::string, int> cards;
    // Gives `ids` something to refer to when the item has no bundle; every count then stays 0 and
    // no item tiles are made.
    const std::vector<std::string> none;
    const std::vector<std::string>& ids = item.bundle ? item.bundle->items : none;
    // Two "uncommon_chest" ids, for example, count 2 for "common_chest" and 2 for
    // "uncommon_chest". The chest loop further down overwrites the first with the second, which
    // leaves ChestType "uncommon_chest" and ChestQuantity 2.
    const auto count = [&](const char* word) {
        words[word] += static_cast<int>(std::ranges::count_if(
            ids, [word](const std::string& id) { return id.find(word) != std::string::npos; }));
    };
    for (const char* word : timeTravels) {
        count(word);
    }
    for (const char* word : chests) {
        count(word);
    }
    for (const auto& [word, rarity] : placeholders) {
        count(word);
    }
    for (const std::string& id : ids) {
        // Real card ids are counted whole, one entry per id, unlike the words above that match by
        // containment.
        if (IsCard(id)) {
            ++cards[id];
        }
    }

    const auto tile = [&offer](const std::string& type, const std::string& rarity, int quantity) {
        offer.Contents.push_back({type, rarity, std::to_string(quantity)});
    };
    // Contents keeps the order of these calls, and it is the order in which the tiles are later
    // presented: time travels, card placeholders, cards, then currencies.
    for (const char* word : timeTravels) {
        if (words[word] > 0) {
            tile(word, "legendary", words[word]);
        }
    }
    for (const auto& [word, rarity] : placeholders) {
        if (words[word] > 0) {
            tile(word, rarity, words[word]);
        }
    }
    for (const auto& [id, quantity] : cards) {
        tile(id, CardRarity(id), quantity);
    }
    // Chests get no tile here. They are kept as type and quantity, from which the shop's
    // presentation makes one tile per chest.
    for (const char* word : chests) {
        if (words[word] > 0) {
            offer.ContainsChest = true;
            offer.ChestType = word;
            offer.ChestQuantity = words[word];
        }
    }
    if (item.bundle) {
        for (const auto& [code, amount] : item.bundle->currencies) {
            if (amount == 0) {
                continue;
            }
            if (code.find("DM") != std::string::npos) {
                tile("diamonds", "legendary", static_cast<int>(amount));
                offer.Diamonds = static_cast<int>(amount);
            } else if (code.find("EC") != std::string::npos) {
                tile("cash", "legendary", static_cast<int>(amount));
                offer.Cash = static_cast<int>(amount);
            }
        }
    }
    offer.ItemId = item.itemId;
    offer.DisplayName = item.displayName;
    // Empty or unreadable custom data leaves the level range and the other fields here at the
    // defaults of EventOfferData.
    if (!item.customData.empty()) {
        if (const auto data = engine::TryFromJsonText<EventOfferCustomData>(item.customData)) {
            offer.MinLevel = data->MinLevel;
            offer.MaxLevel = data->MaxLevel;
            offer.MaxPurchases = data->MaxPurchases;
            offer.ValueTag = data->ValueTag;
            offer.Cash = data->Cash;
        }
    }
    return offer;
}

} // namespace

std::array<CashBundle, 3> CashBundlesFor(int eventLevel,
                                         const std::vector<platform::CatalogItem>& catalog) {
    std::array<CashBundle, 3> bundles;
    for (size_t size = 0; size < bundles.size(); ++size) {
        CashBundle& bundle = bundles[size];
        // Set even when the catalog lacks the item, so the id alone doesn't prove that the bundle
        // can be bought.
        bundle.itemId = shop::GetCashBundleId(eventLevel, bundleSizes[size]);
        if (const platform::CatalogItem* item = Find(catalog, bundle.itemId)) {
            // "DM" is the price in diamonds and "CS" the cash inside the bundle; either one counts
            // as 0 when the item doesn't list it.
            bundle.cost = item->Price("DM").value_or(0);
            bundle.cash =
                item->bundle ? static_cast<int>(item->bundle->currencies.value_or("CS", 0)) : 0;
        }
    }
    return bundles;
}

int DiamondPriceOf(const std::vector<platform::CatalogItem>& catalog, const std::string& itemId) {
    const platform::CatalogItem* item = Find(catalog, itemId);
    // A result of 0 can mean an unknown item as well as one without a diamond price.
    return item ? item->Price("DM").value_or(0) : 0;
}

std::vector<EventOfferData> BuildEventOffers(const std::vector<platform::CatalogItem>& catalog) {
    std::vector<EventOfferData> offers;
    for (const platform::CatalogItem& item : catalog) {
        if (IsEventOffer(item)) {
            offers.push_back(Build(item));
        }
    }
    return offers;
}

// The pointers lead into `offers`, so the caller has to keep that vector alive and unchanged while
// it uses them; a temporary must not be passed.
std::vector<const EventOfferData*> OffersToSpawn(const std::vector<EventOfferData>& offers,
                                                 int eventLevel,
                                                 const std::vector<std::string>& loaded,
                                                 const std::vector<std::string>& purchases) {
    std::vector<const EventOfferData*> due;
    for (const EventOfferData& offer : offers) {
        // Both ends of the range belong to it: an offer for levels 5 to 10 is due at 5 and at 10,
        // but not at 11. A single earlier purchase is enough to keep it out.
        if (offer.MinLevel <= eventLevel && eventLevel <= offer.MaxLevel &&
            std::ranges::count(loaded, offer.ItemId) == 0 &&
            std::ranges::count(purchases, offer.ItemId) == 0) {
            due.push_back(&offer);
        }
    }
    return due;
}

} // namespace game::EventShop
