#pragma once

#include "engine/Component.h"
#include "game/cards/CardBook.h"
#include "game/event/core/EventPlayerSave.h"

namespace game {

/// The live event's economy for the main game's card chains and card window: the event save's
/// cards, levels and effects, the event wallet's cash and the event's tables. A purchase is made
/// on the client; no server function is called and the event documents are written at once.
class EventCardBook : public engine::Component, public CardBook {
public:
    /// Raised after each purchase; the event depot follows it for its speed.
    engine::Event BuildingUpgradeComplete;
    /// Cards were granted; the chains recount their hints.
    engine::Event EpicLegCardsChanged;

    void AddCards(std::string_view itemId, int quantity);

    const CardTexts::Tables& Tables() const override;
    int Level(const CardInfo& card) const override;
    int Held(const CardInfo& card) const override;
    int PlayerLevel() const override;
    double Cash() const override;
    std::vector<std::string>& SeenUpgrades() const override;
    void Buy(const CardInfo& card, int cards, int cash) override;
    void OpenNotEnoughCash(double missing) override;
    engine::Event& CardsChanged() override { return EpicLegCardsChanged; }
    engine::Event& CashChanged() override;
    engine::Event& UpgradeComplete() override { return BuildingUpgradeComplete; }
    engine::Event& UpgradeFailed() override { return neverFails; }

    std::string Title(const CardInfo& card) const override;
    std::string UpgradeEffect(const CardInfo& card, int level) const override;
    std::string MaxEffect(const CardInfo& card, int level) const override;
    std::string Picture(const CardInfo& card) const override;

private:
    EventPlayerSave& Save() const;

    mutable std::optional<CardTexts::Tables> tables;
    engine::Event neverFails;
};

namespace EventCardTexts {

/// The event weighs a building's card with the global card of its kind: speed, power, workers
/// and magic power multiply, magic chance and cash add. The main game shows the card's own worth.
float WeighedWorth(const CardInfo& card, const CardTexts::Tables& tables,
                   const EventPlayerSave& save, int level);
/// Differs from the main game's only for the depot's speed, which the event writes with the
/// train's picture and no percent sign.
std::string UpgradeEffect(const CardInfo& card, const CardTexts::Tables& tables,
                          const EventPlayerSave& save, int level);
/// Differs from the main game's only for the global cash card, which the event writes with the
/// cash picture.
std::string MaxEffect(const CardInfo& card, const CardTexts::Tables& tables, int level);

} // namespace EventCardTexts
} // namespace game
