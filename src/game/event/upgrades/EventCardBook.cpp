/*
 * Serves a card window from the event's save, wallet and tables. The texts weigh a building's card
 * with the matching global card before it is shown, and the book looks up a card's level and card
 * count through its row in the event upgrade table. A purchase checks the price again, then
 * changes cash, cards, level and effect in the save, recomputes the production lines and raises
 * the completion event. The event handler, its save and its inventory are dereferenced without a
 * check, so they must exist before the book is used.
 */
#include "game/event/upgrades/EventCardBook.h"

#include "engine/Numbers.h"
#include "game/core/UpgradeFamily.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/upgrades/EventUpgradeTable.h"
#include "game/production/NotEnoughCashPopup.h"

#include <fmt/format.h>

#include <array>

namespace game {
namespace {

EventGameHandler& Root() {
    return *EventGameHandler::eGameHandler;
}

/// By `CardInfo::building`: the event's names and pictures of its chains.
constexpr std::array<std::string_view, 6> chainTerms{
    "Global", "Confectionary", "Chocolatier", "Milkshake Shop", "Factory", "Train Depot"};
// Runs parallel to `chainTerms`: both are indexed by the same building number, so an entry added
// to one needs its partner in the other. Both are read with `at`, which throws for a number above
// 5.
constexpr std::array<std::string_view, 6> chainPictures{
    "buildings/global",    "buildings/candyKitchen", "buildings/chocolatier",
    "buildings/shakeShop", "buildings/factory",      "buildings/candyDepot"};

/// The worth of the global card of an effect at its level in the save.
float GlobalWorth(std::string_view effect, const CardTexts::Tables& tables,
                  const EventPlayerSave& save) {
    // The effect name alone picks the global card: "Speed" looks for "GSpeed", "Cash" for "GCash".
    const std::string id = "G" + std::string(effect);
    const CardInfo* global = FindCard(id);
    const EventUpgradeRow* row = FindEventUpgrade(id);
    // Without a card or a row the worth is 0. That leaves a sum as it was but turns a product into
    // 0, so an effect that multiplies needs both entries.
    return global && row ? CardTexts::Worth(*global, tables, save.*row->level) : 0;
}

} // namespace

float EventCardTexts::WeighedWorth(const CardInfo& card, const CardTexts::Tables& tables,
                                   const EventPlayerSave& save, int level) {
    const float own = CardTexts::Worth(card, tables, level);
    // Buildings above 3 are weighed for their workers alone; their other effects, such as the
    // depot's speed, are shown at the card's own worth.
    const bool weighed =
        card.kind == CardKind::Building && (card.building <= 3 || card.effect == "Workers");
    if (!weighed) {
        return own;
    }
    const float global = GlobalWorth(card.effect, tables, save);
    const bool adds = card.effect == "MagicChance" || card.effect == "Cash";
    // With a global worth of 10 and an own worth of 5, magic chance or cash gives 15, while a
    // multiplying effect gives 50.
    return adds ? global + own : global * own;
}

std::string EventCardTexts::UpgradeEffect(const CardInfo& card, const CardTexts::Tables& tables,
                                          const EventPlayerSave& save, int level) {
    const float now = WeighedWorth(card, tables, save, level);
    // The global card enters both figures at its present level, so the step from one to the other
    // comes from this card alone.
    const float next = WeighedWorth(card, tables, save, level + 1);
    if (card.id == "B5Speed") {
        return fmt::format("<sprite=7>+{} <sprite=0> <sprite=7><color=#42FF62>+{}",
                           engine::ToText(now), engine::ToText(next));
    }
    return CardTexts::UpgradeEffect(card, now, next);
}

std::string EventCardTexts::MaxEffect(const CardInfo& card, const CardTexts::Tables& tables,
                                      int level) {
    if (card.id == "GCash") {
        return fmt::format("<sprite=1>+{}%", engine::ToText(CardTexts::Worth(card, tables, level)));
    }
    return CardTexts::MaxEffect(card, tables, level);
}

EventPlayerSave& EventCardBook::Save() const {
    return *Root().eventPlayerSave;
}

void EventCardBook::AddCards(std::string_view itemId, int quantity) {
    // The save is changed before the event is raised, because subscribers recount from the save.
    AddEventCards(Save(), itemId, quantity);
    EpicLegCardsChanged.Raise();
}

const CardTexts::Tables& EventCardBook::Tables() const {
    // Built on first use and kept, since nothing here resets it. The returned reference therefore
    // stays good for the life of the book, and a definition that changes later is not picked up.
    if (!tables) {
        tables = EventCardTables(Root().Definition());
    }
    return *tables;
}

int EventCardBook::Level(const CardInfo& card) const {
    const EventUpgradeRow* row = FindEventUpgrade(card.id);
    // `row->level` is a pointer to a member of the save, so the row says which field to read and
    // the save supplies the value. An id without a row counts as level 0.
    return row ? Save().*row->level : 0;
}

int EventCardBook::Held(const CardInfo& card) const {
    return EventCardsHeld(Save(), card.id);
}

int EventCardBook::PlayerLevel() const {
    return Save().PlayerLevel;
}

double EventCardBook::Cash() const {
    return Root().eInventory->Cash();
}

std::vector<std::string>& EventCardBook::SeenUpgrades() const {
    return Save().IsNewUpgrade;
}

engine::Event& EventCardBook::CashChanged() {
    return Root().eInventory->CashBalanceChanged;
}

// Takes the price from the caller and returns no result; the outcome is told through the two
// events. A row without a card field cannot be bought, and negative prices are refused because
// subtracting them would add cash or cards.
void EventCardBook::Buy(const CardInfo& card, int cards, int cash) {
    EventPlayerSave& save = Save();
    EventInventory& wallet = *Root().eInventory;
    const EventUpgradeRow* row = FindEventUpgrade(card.id);
    const UpgradeFamily* family = FindUpgradeFamily(card.id);
    // The window checks the price before it calls; a purchase that no longer holds is refused
    // whole, so that neither the cards nor the cash go without the level.
    if (!row || !row->cards || !family || save.*row->cards < cards || wallet.Cash() < cash ||
        cards < 0 || cash < 0) {
        // Raised while the save and the wallet are still untouched. `UpgradeFailed` hands out this
        // same event, so a window listening there learns of the refusal.
        neverFails.Raise();
        return;
    }
    wallet.SetCash(wallet.Cash() - cash);
    save.*row->cards -= cards;
    // Incremented before it is read, so the table is asked for the new level: a card going from 2
    // to 3 stores the entry for level 3.
    const int level = ++(save.*row->level);
    const int worth = EventDataHandler::LevelEntry(Tables().*family->effects, level);
    // The effect fields differ in type, so the row holds a variant of member pointers and the
    // visitor casts the whole-number worth to the field's own type. The worth replaces the old
    // value and is not added to it.
    std::visit([&]<class T>(T EventPlayerSave::*field) { save.*field = static_cast<T>(worth); },
               row->effect);
    // Has to follow the write of the effect field, or the lines would be recomputed with the old
    // value.
    for (EventBusiness* line : Root().eBusinessHandler->Lines()) {
        line->UpdateProductionLine();
    }
    BuildingUpgradeComplete.Raise();
    ++save.UpgradesCollected;
    // Comes last, when cash, cards, level, effect and the upgrade counter have their new values.
    Root().SetUserEventData("CompleteBuildingPurchase");
}

void EventCardBook::OpenNotEnoughCash(double missing) {
    engine::Find<NotEnoughCashPopup>()->OpenNotEnoughCash(missing);
}

std::string EventCardBook::Title(const CardInfo& card) const {
    return CardTexts::Title(card, chainTerms.at(card.building));
}

std::string EventCardBook::UpgradeEffect(const CardInfo& card, int level) const {
    return EventCardTexts::UpgradeEffect(card, Tables(), Save(), level);
}

std::string EventCardBook::MaxEffect(const CardInfo& card, int level) const {
    return EventCardTexts::MaxEffect(card, Tables(), level);
}

std::string EventCardBook::Picture(const CardInfo& card) const {
    return std::string(chainPictures.at(card.building));
}

} // namespace game
