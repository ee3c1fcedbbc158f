#pragma once

#include "engine/Component.h"
#include "game/cards/CardProgress.h"
#include "game/event/upgrades/globals/EventGlobalUpgrades.h"

namespace game {

namespace GlobalUpgradeRules {
struct Kind;
}

/// One card of the global upgrades screen. Its node is named after the upgrade's catalog id, by
/// which it finds its upgrade once the screen has built them; it shows the level, the cards held
/// against those the next level takes, and whether the player's event level opens it. The view is
/// the main game's chain tile.
class GlobalUpgradesCard : public engine::Component {
public:
    explicit GlobalUpgradesCard(EventGlobalUpgrades& screen);

    void UpdateCard();
    /// Cards held, cards needed and their ratio; empty for a building upgrade at its top.
    const std::vector<float>& GetUpgradeProgress();
    int GetInventory() const;
    void OnAvailableClick();
    /// Whether the next level can be bought now: open at the event level, not at the top, and
    /// both the cards and the cash are there. Counted by the bar's badge.
    void CheckAvailable();

    EventGlobalUpgrades::GlobalUpgrade* thisUpgrade = nullptr;
    bool upgradeFound = false;
    bool isMaxed = false;
    std::vector<float> progress;
    bool upgradeAvailable = false;

protected:
    void Start() override;

private:
    engine::Routine FindThisUpgrade();
    void SetCard();
    const EventPlayerSave& Save() const;
    bool IsOpen() const;

    EventGlobalUpgrades& eGlobalUpgrades;
    const GlobalUpgradeRules::Kind* kind = nullptr;
    /// The whole numbers of the last refresh, which a tap hands on.
    int shownHeld = 0;
    int shownNeeded = 0;

    ui::Button& cardButton = Add<ui::Button>("mainButton");
    ui::Image& cardIcon = Add<ui::Image>("icon");
    ui::Text& nameText = Add<ui::Text>("nameText");
    /// The lock's words stand where the progress would.
    ui::Text& unavailableText = Add<ui::Text>("unavailableText");
    ui::Text& unavailableGroup = unavailableText;
    engine::Node& availableGroup = Add("availableGroup");
    ui::Text& availableLevelText = availableGroup.Add<ui::Text>("levelText");
    CardProgress& progressGroup = availableGroup.Add<CardProgress>("progress");
    ui::Text& cardCTA = availableGroup.Add<ui::Text>("newBanner");
};

} // namespace game
