/*
 * Ties one tile of the global upgrades screen to the upgrade its node is named after and shows
 * that upgrade's state from the event save. A routine begun in Start waits for the screen's list
 * and looks up the upgrade and its rules; SetCard then writes the fixed parts once and calls
 * UpdateCard for the rest. UpdateCard takes its figures from GetUpgradeProgress and, below the top
 * level, ends in CheckAvailable, which decides the badge. A tap hands on the numbers of the last
 * UpdateCard, so that must run after levels or cards change.
 */
#include "game/event/upgrades/globals/GlobalUpgradesCard.h"

#include "game/core/LocalName.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/upgrades/globals/GlobalUpgradeRules.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

namespace game {

GlobalUpgradesCard::GlobalUpgradesCard(EventGlobalUpgrades& screen) : eGlobalUpgrades(screen) {
    cardButton.Clicked.Subscribe(this, &GlobalUpgradesCard::OnAvailableClick);
    cardCTA.SetText(platform::Translate("Global Upgrade Ready"));
    cardCTA.SetActive(false);
    unavailableGroup.SetActive(false);
}

void GlobalUpgradesCard::Start() {
    StartRoutine(FindThisUpgrade());
}

engine::Routine GlobalUpgradesCard::FindThisUpgrade() {
    // The routine yields one frame at a time until the screen's list is complete; a search before
    // that could miss the upgrade.
    while (!eGlobalUpgrades.buildComplete) {
        co_await engine::NextFrame{};
    }
    for (EventGlobalUpgrades::GlobalUpgrade& upgrade : eGlobalUpgrades.GlobalUpgrades) {
        if (upgrade.ItemId == NodeName()) {
            // This is the address of an element in the screen's own list, so the list must stay in
            // place for as long as the card uses it.
            thisUpgrade = &upgrade;
            break;
        }
    }
    kind = GlobalUpgradeRules::Find(NodeName());
    // Set even when a lookup found nothing: it says that the search is over, and thisUpgrade and
    // kind still have to be checked for null.
    upgradeFound = true;
    // A card that the catalog does not sell stays as the scene made it.
    if (thisUpgrade && kind) {
        SetCard();
    }
}

void GlobalUpgradesCard::SetCard() {
    cardIcon.SetSprite(GlobalUpgradeRules::Picture(*kind));
    nameText.SetText(kind->tileTerm.empty() ? LocalName(thisUpgrade->DisplayName)
                                            : platform::Translate(kind->tileTerm));
    SetTrait("effect", std::string(kind->effect));
    if (thisUpgrade->Rarity == "epic" || thisUpgrade->Rarity == "legendary") {
        SetTrait("rarity", thisUpgrade->Rarity);
    }
    // Written once: the level that opens the card does not change.
    unavailableText.SetText(
        platform::Translate("Global Upgrade Available On",
                            {{"level", platform::GroupedNumber(thisUpgrade->AvailableLevel)}}));
    // UpdateCard returns early for a maxed card, before it reaches the available and unavailable
    // groups, so the state set here is what such a card keeps.
    const bool open = IsOpen();
    availableGroup.SetActive(open);
    unavailableGroup.SetActive(false);
    progressGroup.SetActive(open);
    // SetCard runs once for a card, which keeps the card from entering the screen's list twice.
    eGlobalUpgrades.LoadedCards.push_back(*this);
    UpdateCard();
}

const EventPlayerSave& GlobalUpgradesCard::Save() const {
    return *EventGameHandler::eGameHandler->eventPlayerSave;
}

bool GlobalUpgradesCard::IsOpen() const {
    return Save().PlayerLevel >= thisUpgrade->AvailableLevel;
}

int GlobalUpgradesCard::GetInventory() const {
    return kind ? GlobalUpgradeRules::Held(*kind, Save()) : 0;
}

// The result is a reference to the card's own list, which the next call overwrites. As a side
// effect the call sets isMaxed, and nothing here clears that flag again.
const std::vector<float>& GlobalUpgradesCard::GetUpgradeProgress() {
    progress.clear();
    if (!thisUpgrade || !kind) {
        return progress;
    }
    const int level = thisUpgrade->CurrentLevel();
    const int held = GetInventory();
    const bool atTop = level >= GlobalUpgradeRules::TopLevel(kind->family);
    isMaxed = isMaxed || atTop;
    // A building upgrade at its top leaves the list empty, so a caller has to test isMaxed or the
    // size before it reads an entry.
    if (atTop && kind->building >= 0) {
        return progress;
    }
    const auto& tables = EventGameHandler::eGameHandler->Definition().BuildingUpgrades;
    const int needed = atTop ? 0
                             : EventDataHandler::LevelEntry(
                                   GlobalUpgradeRules::Breakpoints(kind->family, tables), level);
    // With 5 cards held and 20 needed the list is 5, 20 and 0.25.
    progress = {static_cast<float>(held), static_cast<float>(needed),
                static_cast<float>(held) / static_cast<float>(needed)};
    return progress;
}

void GlobalUpgradesCard::UpdateCard() {
    // This has to come first: the maxed test below reads the flag it sets, and the lines after
    // that index the list it fills.
    GetUpgradeProgress();
    if (!thisUpgrade || !kind) {
        return;
    }
    if (isMaxed) {
        progressGroup.SetActive(false);
        availableLevelText.SetText(platform::Translate("Global Upgrade Maxed"));
        availableLevelText.SetActive(true);
        cardCTA.SetActive(false);
        upgradeAvailable = false;
        return;
    }
    shownHeld = static_cast<int>(progress[0]);
    shownNeeded = static_cast<int>(progress[1]);
    const auto& tables = EventGameHandler::eGameHandler->Definition().BuildingUpgrades;
    const int level = thisUpgrade->CurrentLevel();
    progressGroup.Show(
        shownHeld, shownNeeded,
        EventDataHandler::LevelEntry(GlobalUpgradeRules::Costs(kind->family, tables), level),
        EventGameHandler::eGameHandler->eInventory->Cash());
    const bool open = IsOpen();
    availableGroup.SetActive(open);
    unavailableGroup.SetActive(!open);
    progressGroup.SetActive(open);
    availableLevelText.SetActive(level > 0);
    availableLevelText.SetText(
        level > 0 ? platform::Translate("Global Upgrade Level",
                                        {{"level", platform::GroupedNumber(level)}})
                  : "");
    CheckAvailable();
}

void GlobalUpgradesCard::CheckAvailable() {
    if (!thisUpgrade || !kind) {
        upgradeAvailable = false;
        return;
    }
    const int level = thisUpgrade->CurrentLevel();
    // The top is tested before the tables are read, as there is no next level to look up there.
    // The level is read afresh because this method can also be called without UpdateCard.
    if (isMaxed || level >= GlobalUpgradeRules::TopLevel(kind->family) || !IsOpen()) {
        upgradeAvailable = false;
    } else {
        const auto& tables = EventGameHandler::eGameHandler->Definition().BuildingUpgrades;
        const int needed = EventDataHandler::LevelEntry(
            GlobalUpgradeRules::Breakpoints(kind->family, tables), level);
        const int cost =
            EventDataHandler::LevelEntry(GlobalUpgradeRules::Costs(kind->family, tables), level);
        // Both limits are inclusive: exactly 20 cards of 20 and exactly the price in cash are
        // enough.
        upgradeAvailable =
            GetInventory() >= needed && EventGameHandler::eGameHandler->eInventory->Cash() >= cost;
    }
    cardCTA.SetActive(upgradeAvailable);
}

void GlobalUpgradesCard::OnAvailableClick() {
    // A locked card says what opens it; its confirmation would sell it early.
    if (!thisUpgrade || !kind || !IsOpen()) {
        return;
    }
    AudioPlayer::standardClickFX();
    // A maxed card passes zeros, since UpdateCard no longer refreshes the shown numbers once the
    // top is reached.
    if (isMaxed) {
        eGlobalUpgrades.OpenConfirmWindow(*thisUpgrade, cardIcon.Sprite(), true, 0, 0);
    } else {
        eGlobalUpgrades.OpenConfirmWindow(*thisUpgrade, cardIcon.Sprite(), false, shownNeeded,
                                          shownHeld);
    }
}

} // namespace game
