#include "game/cards/ChainUpgrade.h"

#include "game/cards/CardTexts.h"
#include "game/cards/CardUpgradeWindow.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/shell/ScriptLocalization.h"

#include <fmt/format.h>

namespace game {

ChainUpgrade::ChainUpgrade(std::string_view catalogId) : card(catalogId) {
    mainButton.Clicked.Subscribe(this, &ChainUpgrade::OnClick);
    icon.SetSprite(card.info.Picture());
    nameText.SetText(CardTexts::EffectName(card.info));
    SetTrait("rarity", card.info.rarity);
    SetTrait("effect", card.info.effect);
}

void ChainUpgrade::OnCreate() {
    Inventory& inventory = *engine::Find<Inventory>();
    inventory.EpicLegCardsChanged.Subscribe(this, &ChainUpgrade::Refresh);
    inventory.CashBalanceChanged.Subscribe(this, [this] {
        if (IsShown()) {
            Refresh();
        }
    });
    Refresh();
}

std::optional<int> ChainUpgrade::AvailableFrom() const {
    const auto& levels = CardTables().ItemAvailability;
    return levels.contains(card.info.id) ? std::optional(levels.at(card.info.id)) : std::nullopt;
}

void ChainUpgrade::Refresh() {
    const std::optional<int> from = AvailableFrom();
    const bool available = from && GameHandler::GH->PlayerSave->PlayerLevel >= *from;
    availableGroup.SetActive(available);
    unavailableText.SetActive(from && !available);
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
    if (card.IsAtEnd()) {
        progress.ShowMax();
    } else {
        progress.Show(card.Held(), card.Breaks().at(level), card.Costs().at(level));
    }
}

void ChainUpgrade::OnClick() {
    if (availableGroup.IsActiveSelf()) {
        engine::Find<CardUpgradeWindow>()->OpenCardUpgradeWindow(
            card.info.id, card.info.kind == CardKind::Building);
        Refresh();
    }
}

} // namespace game
