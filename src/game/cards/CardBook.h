#pragma once

#include "engine/Event.h"
#include "game/cards/CardTexts.h"

#include <optional>

namespace game {

/// Where a set of card chains keeps its state and its prices: the main game's save, wallet and
/// economy tables, or a live event's. The chain tiles and the card window read and buy through it,
/// so that one window serves both economies.
class CardBook {
public:
    virtual ~CardBook() = default;

    /// The lists by level; a live event hands in its own.
    virtual const CardTexts::Tables& Tables() const = 0;
    virtual int Level(const CardInfo& card) const = 0;
    virtual int Held(const CardInfo& card) const = 0;
    virtual int PlayerLevel() const = 0;
    virtual double Cash() const = 0;
    /// The ids whose window has been opened at least once.
    virtual std::vector<std::string>& SeenUpgrades() const = 0;

    /// Spends `cards` and `cash` for the next level. Ends with `UpgradeComplete()` or
    /// `UpgradeFailed()`, at once or when the backend answers.
    virtual void Buy(const CardInfo& card, int cards, int cash) = 0;
    virtual void OpenNotEnoughCash(double missing) = 0;

    virtual engine::Event& CardsChanged() = 0;
    virtual engine::Event& CashChanged() = 0;
    virtual engine::Event& UpgradeComplete() = 0;
    virtual engine::Event& UpgradeFailed() = 0;

    // --- Words; the main game's unless an economy says otherwise ---
    virtual std::string Title(const CardInfo& card) const { return CardTexts::Title(card); }
    virtual std::string UpgradeEffect(const CardInfo& card, int level) const {
        return CardTexts::UpgradeEffect(card, Tables(), level);
    }
    virtual std::string MaxEffect(const CardInfo& card, int level) const {
        return CardTexts::MaxEffect(card, Tables(), level);
    }
    virtual std::string Picture(const CardInfo& card) const { return card.Picture(); }

    /// The player level from which the card is offered; nothing when the tables lack it.
    std::optional<int> AvailableFrom(const CardInfo& card) const {
        const auto& levels = Tables().ItemAvailability;
        return levels.contains(card.id) ? std::optional(levels.at(card.id)) : std::nullopt;
    }
};

/// The main game's: `GameHandler`'s save, `Inventory` and the title data's economy tables.
CardBook& MainCardBook();

} // namespace game
