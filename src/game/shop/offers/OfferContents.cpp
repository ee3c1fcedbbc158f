/*
 * Turns a catalog item's bundle into the reward lines that offer cards show, and tells main-game
 * offers from event offers by their tags. BuildOffer parses the custom data and has ContentsOf
 * list time travels, card placeholders, known cards and currencies in that order. It keeps chests
 * apart as one type and a count, which PresentationOf later unfolds into single lines.
 * BuildRewardsList serves the low and high cards with its own tables and rarities. No state is
 * kept between calls, and ids are largely matched by substring, so a new table entry must be
 * checked for overlap with the others.
 */
#include "game/shop/offers/OfferContents.h"

#include "engine/Json.h"
#include "game/core/Cards.h"
#include "platform/backend/BackendRecords.h"

#include <algorithm>

namespace game {
namespace {

using Lines = std::vector<DisplayRewardModel>;

struct PFCustomData {
    int Level = 0;
    int MaxPurchases = 0;
    std::string ValueTag;
    std::string Type;
    std::string Category;
    // In seconds: the card adds it to the moment at which the offer starts.
    float TimeLimit = 0;

    ENGINE_RECORD(PFCustomData, Level, MaxPurchases, ValueTag, Type, Category, TimeLimit);
};

struct Named {
    const char* id;
    const char* word;
};

constexpr const char* timeTravels[]{"timeTravel1h", "timeTravel4h", "timeTravel24h"};
// The order matters, because "uncommon_chest" contains "common_chest" and BuildOffer lets a later
// match replace an earlier one.
constexpr Named chestRarities[]{{"common_chest", "common"},
                                {"uncommon_chest", "uncommon"},
                                {"epic_chest", "epic"},
                                {"legendary_chest", "legendary"},
                                {"diamond_chest", "legendary"}};
constexpr Named currencies[]{{"CS", "cash"}, {"DM", "diamonds"}, {"RS", "research"}};
constexpr Named olderCurrencies[]{{"CS", "cash"},
                                  {"DM", "diamonds"},
                                  {"GS", "goldStars"},
                                  {"VC", "verdonaCoins"},
                                  {"BG", "greenhouseBlueprints"},
                                  {"BF", "factoryBlueprints"},
                                  {"BB", "bakeryBlueprints"},
                                  {"RS", "research"}};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Counts every entry, repeats included, so a bundle that lists an id three times yields 3.
int CountContaining(const platform::Bundle& bundle, std::string_view part) {
    return static_cast<int>(std::ranges::count_if(
        bundle.items, [part](const std::string& id) { return Contains(id, part); }));
}

// A quantity of zero or less adds no line, which lets callers pass their counts unchecked.
void Append(Lines& lines, const std::string& type, const std::string& rarity, int quantity) {
    if (quantity > 0) {
        lines.push_back({type, rarity, std::to_string(quantity)});
    }
}

void AppendCurrencies(Lines& lines, const platform::Bundle& bundle, std::span<const Named> known,
                      const std::string& rarity) {
    for (const auto& [code, amount] : bundle.currencies) {
        for (const Named& currency : known) {
            if (Contains(code, currency.id)) {
                Append(lines, currency.word, rarity, amount);
            }
        }
    }
}

/// In the order of first appearance.
engine::OrderedMap<std::string, int> CountsOf(const platform::Bundle& bundle) {
    engine::OrderedMap<std::string, int> counts;
    for (const std::string& id : bundle.items) {
        ++counts[id];
    }
    return counts;
}

Lines ContentsOf(const platform::Bundle& bundle) {
    Lines lines;
    for (const char* id : timeTravels) {
        Append(lines, id, "legendary", CountContaining(bundle, id));
    }
    for (const CardPlaceholder& kind : cardPlaceholders) {
        Append(lines, kind.itemId, kind.rarity, CountContaining(bundle, kind.itemId));
    }
    for (const auto& [id, count] : CountsOf(bundle)) {
        if (const CardInfo* card = FindCard(id)) {
            Append(lines, id, card->rarity, count);
        }
    }
    AppendCurrencies(lines, bundle, currencies, "legendary");
    return lines;
}

} // namespace

bool IsCardPlaceholder(std::string_view itemId) {
    return std::ranges::any_of(cardPlaceholders,
                               [itemId](const auto& kind) { return itemId == kind.itemId; });
}

// A lone "Offer" tag is enough here. A second tag "Munchies" hands the item to IsEventOffer, so no
// item satisfies both.
bool IsSpecialOffer(const platform::CatalogItem& item) {
    const std::vector<std::string>& tags = item.tags;
    return !tags.empty() && tags[0] == "Offer" && !(tags.size() > 1 && tags[1] == "Munchies");
}

bool IsEventOffer(const platform::CatalogItem& item) {
    const std::vector<std::string>& tags = item.tags;
    return tags.size() >= 2 && tags[0] == "Offer" && tags[1] == "Munchies";
}

std::optional<MagnorClasses::SpecialOffer> BuildOffer(const platform::CatalogItem& item) {
    const auto data = engine::TryFromJsonText<PFCustomData>(item.customData);
    // Unreadable custom data and a missing bundle end the same way, before any field is filled.
    if (!data || !item.bundle) {
        return std::nullopt;
    }
    MagnorClasses::SpecialOffer offer;
    offer.CatalogId = item.itemId;
    offer.DisplayName = item.displayName;
    offer.Type = data->Type;
    offer.Category = data->Category;
    offer.ValueTag = data->ValueTag;
    offer.Level = data->Level;
    offer.MaxPurchases = data->MaxPurchases;
    offer.TimeLimit = data->TimeLimit;
    offer.Contents = ContentsOf(*item.bundle);
    // An offer shows one kind of chest, the last in the table that matches. With one common and
    // two uncommon chests, the common pass counts 3, then the uncommon pass overwrites it with 2,
    // so the offer ends as two uncommon chests.
    for (const Named& chest : chestRarities) {
        if (const int count = CountContaining(*item.bundle, chest.id); count > 0) {
            offer.ContainsChest = true;
            offer.ChestType = chest.id;
            offer.ChestQuantity = count;
        }
    }
    return offer;
}

Lines PresentationOf(const MagnorClasses::SpecialOffer& offer) {
    Lines lines = offer.Contents;
    for (const Named& chest : chestRarities) {
        if (offer.ChestType == chest.id) {
            // Each chest gets its own line of quantity 1: three epic chests become three lines,
            // not one line of 3.
            lines.insert(lines.end(), offer.ChestQuantity, {chest.id, chest.word, "1"});
        }
    }
    return lines;
}

// A missing bundle counts as an empty one and gives no lines.
Lines BuildRewardsList(const platform::CatalogItem& item, std::string_view tier) {
    const platform::Bundle bundle = item.bundle.value_or(platform::Bundle{});
    std::string rarity = Contains(tier, "low") ? "epic" : "legendary";
    Lines lines;
    // Currencies must come before the cards, since the loop below changes the rarity. A low tier
    // with cash and cardBakerySpeed shows the cash as epic, and time travels after it as
    // legendary.
    AppendCurrencies(lines, bundle, olderCurrencies, rarity);
    for (const auto& [id, count] : CountsOf(bundle)) {
        for (const PackCard& card : packCards) {
            // An id that merely contains a card's id is still listed, but with an empty rarity.
            if (Contains(id, card.itemId)) {
                // The time travels take on the last card's rarity.
                rarity = id == card.itemId ? card.rarity : "";
                Append(lines, id, rarity, count);
            }
        }
    }
    for (const char* id : timeTravels) {
        Append(lines, id, rarity, CountContaining(bundle, id));
    }
    lines.insert(lines.end(), CountContaining(bundle, "legendary_chest"),
                 {"legendary_chest", "legendary", "1"});
    return lines;
}

} // namespace game
