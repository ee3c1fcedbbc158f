/*
 * Joins a card's fixed data, found by its id, with the player's level, cards and prices in one
 * book. `ChainCard` caches none of these numbers and asks the book on each call, so its answers
 * follow a purchase. `MainBook` answers for the main game by passing each question on to the save,
 * the wallet or the title data's tables.
 */
#include "game/cards/ChainCard.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/production/NotEnoughCashPopup.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

// Turns a failed look-up into an exception, so that the references in `ChainCard` can be bound
// without a null check.
template <class T> const T& Known(const T* found, std::string_view catalogId) {
    if (!found) {
        throw std::invalid_argument("No building or global card: " + std::string(catalogId));
    }
    return *found;
}

bool WasSeen(const CardBook& book, const std::string& catalogId) {
    return std::ranges::count(book.SeenUpgrades(), catalogId) > 0;
}

/// The main game's economy.
class MainBook final : public CardBook {
public:
    const CardTexts::Tables& Tables() const override { return CardTables(); }
    int Level(const CardInfo& card) const override {
        return *GameHandler::GH->PlayerSave.*FindUpgradeFamily(card.id)->level;
    }
    /// Asked only for a chain card, which has its family: the banners ask for every card of
    /// every chain once a second, and the card needs no look-up by its id.
    int Held(const CardInfo& card) const override { return Wallet().CardCount(card); }
    int PlayerLevel() const override { return GameHandler::GH->PlayerSave->PlayerLevel; }
    double Cash() const override { return Wallet().Cash; }
    std::vector<std::string>& SeenUpgrades() const override {
        // Whatever its name says, this list holds the ids already seen: `MarkSeen` adds to it and
        // `IsNew` wants the id absent.
        return GameHandler::GH->PlayerSave->IsNewUpgrade;
    }
    void Buy(const CardInfo& card, int cards, int cash) override {
        Wallet().PurchaseBuildingUpgrade(card.id, cards, cash);
    }
    void OpenNotEnoughCash(double missing) override {
        engine::Find<NotEnoughCashPopup>()->OpenNotEnoughCash(missing);
    }
    engine::Event& CardsChanged() override { return Wallet().EpicLegCardsChanged; }
    engine::Event& CashChanged() override { return Wallet().CashBalanceChanged; }
    engine::Event& UpgradeComplete() override { return Wallet().BuildingUpgradeComplete; }
    engine::Event& UpgradeFailed() override { return Wallet().UpgradeFailed; }

private:
    static Inventory& Wallet() { return *engine::Find<Inventory>(); }
};

} // namespace

const MagnorClasses::GlobalVariables& CardTables() {
    return PlayFabController::PFC->Globals.value();
}

CardBook& MainCardBook() {
    // Created at the first call and shared by all callers; it has no fields, so nothing in it can
    // go stale.
    static MainBook book;
    return book;
}

// A card without an upgrade family is refused as well as an unknown id. The book is kept by
// reference and must outlive this object.
ChainCard::ChainCard(std::string_view catalogId, const CardBook& book)
    : info(Known(FindCard(catalogId), catalogId)), book(book),
      family(Known(FindUpgradeFamily(catalogId), catalogId)) {}

int ChainCard::Level() const {
    return book.Level(info);
}

int ChainCard::Held() const {
    return book.Held(info);
}

const std::vector<int>& ChainCard::Breaks() const {
    return book.Tables().*family.breaks;
}

const std::vector<int>& ChainCard::Costs() const {
    return book.Tables().*family.costs;
}

int ChainCard::LevelLimit() const {
    if (info.kind == CardKind::Global) {
        // Leaves the end of a global chain to the length of its lists, since `IsAtEnd` takes the
        // smaller of the two.
        return std::numeric_limits<int>::max();
    }
    if (info.id == "B4Line") {
        return 7;
    }
    return info.id == "B5Train" ? 3 : 10;
}

bool ChainCard::IsAtEnd() const {
    // If the lists allow 12 levels, B5Train still ends at 3 and B4Line at 7.
    return Level() >= std::min(family.MaxLevel(book.Tables()), LevelLimit());
}

bool ChainCard::CheckUpgrade() const {
    // The end is tested first, because `at` throws for a level beyond the price list.
    return !IsAtEnd() && Held() >= Breaks().at(Level());
}

bool ChainCard::IsNew() const {
    return Held() > 0 && !WasSeen(book, info.id);
}

void ChainCard::MarkSeen() const {
    // Keeps each id in the list once, however often the window is opened.
    if (!WasSeen(book, info.id)) {
        book.SeenUpgrades().push_back(info.id);
    }
}

} // namespace game
