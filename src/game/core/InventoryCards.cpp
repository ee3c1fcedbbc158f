/*
 * Turns the flat list of owned items into one stack per card and answers questions about those
 * stacks. FillCards matches items to cards and passes the cards of AllCards through SetCardCount,
 * which stores the count, books gains in the save and raises the event for the card's kind. The
 * lookups go through StackOf, so an unknown or unowned card reads as a default stack instead of
 * failing.
 */
#include "game/core/Inventory.h"
#include "game/core/PlayerSave.h"
#include "game/core/UpgradeFamily.h"

namespace game {
namespace {

// An id outside the upgrade families gives null even if it names a card, and StackOf accepts that
// null.
const CardInfo* FindEpicLegCard(std::string_view id) {
    return FindUpgradeFamily(id) ? FindCard(id) : nullptr;
}

/// The card that an item is: the one with its id, or else one whose id it contains.
const CardInfo* CardOfItem(const std::string& itemId) {
    // The exact match goes first, so an item whose id is itself a card id cannot be claimed by
    // another card whose id is part of it.
    if (const CardInfo* card = FindCard(itemId)) {
        return card;
    }
    const auto all = AllCards();
    const auto found = std::ranges::find_if(
        all, [&itemId](const CardInfo& card) { return itemId.find(card.id) != std::string::npos; });
    return found == all.end() ? nullptr : &*found;
}

} // namespace

void Inventory::FillCards() {
    std::map<const CardInfo*, int> counts;
    for (const platform::ItemInstance& item : playerInventory) {
        if (const CardInfo* card = CardOfItem(item.itemId)) {
            // Assigned, not added: if two items match the same card, the later one sets both the
            // count and the instance id.
            counts[card] = item.remainingUses;
            cards[card->id].instanceId = item.instanceId;
        }
    }
    // Walking all cards rather than the matched ones sets a card to 0 once its item has gone. The
    // lookup is by address, so FindCard must hand out the same objects as AllCards.
    for (const CardInfo& card : AllCards()) {
        const auto found = counts.find(&card);
        SetCardCount(card, found == counts.end() ? 0 : found->second);
    }
}

void Inventory::SetCardCount(const CardInfo& card, int count) {
    // Going from 3 to 5 gives 2, which is booked below; going from 5 to 2 gives -3, which books
    // nothing but still stores the count and raises an event.
    const int gained = count - StackOf(&card).count;
    if (gained == 0) {
        return;
    }
    // Cards that appear before both flags are set were already owned, not newly collected, so they
    // must not reach the statistics.
    if (gained > 0 && LoadDelayComplete && hasBaseline) {
        MagnorClasses::PlayerSave& save = Save();
        save.CardsCollected += gained;
        save.DailyCollectUpgradeCards += gained;
        save.LifetimeCardsCollected += gained;
    }
    // Stored before the event is raised, so a listener that asks for the count gets the new one.
    cards[card.id].count = count;
    if (card.kind == CardKind::Production) {
        ProductionCardsChanged.Raise();
    } else if (card.kind == CardKind::Investment) {
        InvestmentCardsChanged.Raise();
    } else {
        EpicLegCardsChanged.Raise();
    }
}

// Returns a reference to the stored stack or to one shared default. It uses find rather than the
// index operator, so asking about a card does not insert an entry.
const Inventory::CardStack& Inventory::StackOf(const CardInfo* card) const {
    static const CardStack none;
    const auto found = card ? cards.find(card->id) : cards.end();
    return found == cards.end() ? none : found->second;
}

int Inventory::CardCount(std::string_view cardId) const {
    return StackOf(FindCard(cardId)).count;
}

int Inventory::GetCurrentProductionCards(const MagnorClasses::BusinessState& line,
                                         std::string_view kind) const {
    // Any kind but "Speed" counts as "Power" here, while UpgradeCardIdLookUp passes the kind on
    // unchanged.
    return StackOf(FindProductionCard(line.Type, line.Id, kind == "Speed" ? "Speed" : "Power"))
        .count;
}

int Inventory::GetCurrentEpicLegCards(std::string_view catalogId) const {
    return StackOf(FindEpicLegCard(catalogId)).count;
}

int Inventory::GetCurrentInvestmentCards(std::string_view investmentName) const {
    return StackOf(FindInvestmentCard(investmentName)).count;
}

int Inventory::GetCurrentInvestmentCardsByCatalog(std::string_view catalogId) const {
    const CardInfo* card = FindCard(catalogId);
    // The id of a card of another kind yields 0, not that card's count.
    return card && card->kind == CardKind::Investment ? StackOf(card).count : 0;
}

std::string Inventory::UpgradeCardIdLookUp(const MagnorClasses::BusinessState& line,
                                           std::string_view kind) const {
    return StackOf(FindProductionCard(line.Type, line.Id, kind)).instanceId;
}

std::string Inventory::GetCurrentEpicLegCardsInstance(std::string_view catalogId) const {
    return StackOf(FindEpicLegCard(catalogId)).instanceId;
}

std::string Inventory::BuildingCardIdLookUp(std::string_view catalogId) const {
    // A missing stack is logged, but the empty id is still returned and the caller goes on with
    // it.
    std::string id = GetCurrentEpicLegCardsInstance(catalogId);
    if (id.empty()) {
        engine::LogError(
            fmt::format("Inventory - BuildingCardIdLookUp did not find {}", catalogId));
    }
    return id;
}

std::string Inventory::InvestCardIdLookUp(std::string_view investmentName) const {
    std::string id = StackOf(FindInvestmentCard(investmentName)).instanceId;
    if (id.empty()) {
        engine::LogError(
            fmt::format("Inventory - InvestCardIdLookup did not find {}", investmentName));
    }
    return id;
}

} // namespace game
