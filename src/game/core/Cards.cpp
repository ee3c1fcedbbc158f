/*
 * Builds the table of upgrade cards on first use and answers lookups in it. The order made by
 * ListCards is part of the contract: production cards come first and are found by arithmetic,
 * investment cards come last and are searched only there. The table never changes after that, so
 * the pointers and views handed out stay valid while the program runs.
 */
#include "game/core/Cards.h"

#include "game/core/ResourceRef.h"
#include "game/core/UpgradeFamily.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace game {
namespace {

constexpr int buildings = 3;
constexpr int linesPerBuilding = 12;
// The order decides the place of each card within its line; FindProductionCard uses the same
// positions.
constexpr std::string_view lineEffects[]{"Speed", "Power"};
// The length of this list tells FindInvestmentCard how many cards at the end of the table to
// search.
constexpr const char* investments[]{"Starter House",
                                    "Appliance Industry",
                                    "Beach House",
                                    "Campsite",
                                    "Eco House",
                                    "Fertilizer Industry",
                                    "Fishing Charter",
                                    "Gas Station",
                                    "Grand Villas",
                                    "Helicopter",
                                    "Human Resources Office",
                                    "Mansion",
                                    "Modest Apartment",
                                    "Private Jet",
                                    "Restaurant",
                                    "Robotics Industry",
                                    "Skyscraper",
                                    "Smoke Shop",
                                    "Stadium",
                                    "Trailer Park"};

std::vector<CardInfo> ListCards() {
    std::vector<CardInfo> cards;
    for (int building = 1; building <= buildings; ++building) {
        for (int line = 1; line <= linesPerBuilding; ++line) {
            for (const std::string_view effect : lineEffects) {
                cards.push_back({fmt::format("R{}P{}{}", building, line, effect),
                                 CardKind::Production, building, line, std::string(effect),
                                 "common", ""});
            }
        }
    }
    for (const UpgradeFamily& family : UpgradeFamilies()) {
        const std::string id(family.id);
        // The id is taken apart by position: "GSpeed" gives the effect "Speed", while "B1Cash"
        // gives building 1 and "Cash". A building number therefore has to be a single digit.
        if (id.starts_with('G')) {
            cards.push_back({id, CardKind::Global, 0, 0, id.substr(1), "legendary", ""});
        } else {
            cards.push_back({id, CardKind::Building, id[1] - '0', 0, id.substr(2), "epic", ""});
        }
    }
    for (const std::string name : investments) {
        std::string id = "Card" + name;
        // Only the id loses its spaces: "Beach House" becomes "CardBeachHouse", and the investment
        // field keeps the name as written.
        std::erase(id, ' ');
        cards.push_back({id, CardKind::Investment, 0, 0, "", "uncommon", name});
    }
    return cards;
}

} // namespace

// Looked up by id on each call; empty when the registry has no entry.
std::string CardInfo::Picture() const {
    const ResourceInfo* entry = ResourceRef::FindBusinessResourceInfoByCatalog(id);
    return entry ? entry->Icon : "";
}

std::span<const CardInfo> AllCards() {
    // Initialized once, by the first caller, even if several threads ask together.
    static const std::vector<CardInfo> cards = ListCards();
    return cards;
}

const CardInfo* FindCard(std::string_view id) {
    static const auto byId = [] {
        // The keys are views of the ids inside the table, so the index copies no text and relies
        // on the table staying in place.
        std::unordered_map<std::string_view, const CardInfo*> index;
        for (const CardInfo& card : AllCards()) {
            index[card.id] = &card;
        }
        return index;
    }();
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

const CardInfo* FindInvestmentCard(std::string_view investmentName) {
    // Valid only as long as ListCards adds the investments last, one card for each name.
    const auto cards = AllCards().last(std::size(investments));
    const auto found = std::ranges::find(cards, investmentName, &CardInfo::investment);
    return found == cards.end() ? nullptr : &*found;
}

const CardInfo* FindProductionCard(std::string_view type, int line, std::string_view effect) {
    // A text that is not one character long becomes -1, which the range check below turns into
    // null.
    const int building = type.size() == 1 ? type[0] - 'A' : -1;
    const auto* found = std::ranges::find(lineEffects, effect);
    if (building < 0 || building >= buildings || line < 1 || line > linesPerBuilding ||
        found == std::end(lineEffects)) {
        return nullptr;
    }
    const size_t lineIndex = building * linesPerBuilding + line - 1;
    return &AllCards()[lineIndex * std::size(lineEffects) + (found - lineEffects)];
}

} // namespace game
