/*
 * Shows one card as a tile and keeps it up to date with the card book. The constructor sets what
 * stays fixed, such as the picture and name, while Refresh redraws what depends on level, stock
 * and cash. Refresh also decides whether the card is available, and OnClick relies on that
 * decision.
 */
#include "game/cards/ChainUpgrade.h"

#include "game/cards/CardTexts.h"
#include "game/cards/CardUpgradeWindow.h"
#include "game/shell/ScriptLocalization.h"

#include <fmt/format.h>

namespace game {

ChainUpgrade::ChainUpgrade(std::string_view catalogId, const CardBook& book)
    : card(catalogId, book) {
    mainButton.Clicked.Subscribe(this, &ChainUpgrade::OnClick);
    icon.SetSprite(card.book.Picture(card.info));
    nameText.SetText(CardTexts::EffectName(card.info));
    SetTrait("rarity", card.info.rarity);
    SetTrait("effect", card.info.effect);
}

void ChainUpgrade::OnCreate() {
    auto& book = const_cast<CardBook&>(card.book);
    book.CardsChanged().Subscribe(this, &ChainUpgrade::Refresh);
    // Cash matters to the progress display alone, so a hidden tile skips the redraw.
    book.CashChanged().Subscribe(this, [this] {
        if (IsShown()) {
            Refresh();
        }
    });
    Refresh();
}

void ChainUpgrade::Refresh() {
    const std::optional<int> from = card.book.AvailableFrom(card.info);
    const bool available = from && card.book.PlayerLevel() >= *from;
    availableGroup.SetActive(available);
    unavailableText.SetActive(from && !available);
    // A card without a starting level shows neither the group nor the text, as both were switched
    // off above.
    if (!from) {
        engine::LogError("Chain upgrade Couldn't find key " + card.info.id);
        return;
    }
    if (!available) {
        unavailableText.SetText(
            fmt::format("{} {}", ScriptLocalization::Available_on_level(), *from));
        return;
    }

    const int level = card.Level();
    levelText.SetActive(level > 0);
    levelText.SetText(fmt::format("{} {}", ScriptLocalization::Level(), level));
    newBanner.SetActive(card.IsNew());
    // The end is ruled out first, because below it the level serves as the index of the next break
    // and cost.
    if (card.IsAtEnd()) {
        progress.ShowMax();
    } else {
        progress.Show(card.Held(), card.Breaks().at(level), card.Costs().at(level),
                      card.book.Cash());
    }
}

void ChainUpgrade::OnClick() {
    // The group's own active flag is the availability that the last Refresh found.
    if (availableGroup.IsActiveSelf()) {
        engine::Find<CardUpgradeWindow>()->OpenCardUpgradeWindow(
            card.info.id, card.info.kind == CardKind::Building);
        Refresh();
    }
}

} // namespace game
