/*
 * Builds the tab bar and the three building pages, then keeps one tab selected at a time. Tab
 * clicks, level-ups and unlocks all end in SwitchTo, which selects the tab, shows its page and
 * raises the events that the train depot and the factory listen to. A timer runs RefreshTabs five
 * times a second to bring amounts, locks and tab visibility in line with the save. Tab values and
 * building indexes share the numbers 0 to 2, and both halves of the code rely on that.
 */
#include "game/production/BusinessCanvasController.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/production/BuildingPage.h"
#include "game/production/BuyPercentageButton.h"
#include "game/production/Surroundings.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

namespace game {
namespace {

struct TabInfo {
    const char* button;
    const char* state;
    /// The tab appears at this level.
    int level;
};

// Indexed by Tab, so the rows must stay in the order of that enum.
constexpr TabInfo tabInfos[] = {{"budsTab", "BudsOpen", 1},
                                {"extractsTab", "ExtractsOpen", 1},
                                {"munchiesTab", "MunchiesOpen", 1},
                                {"factoryTab", "FactoryOpen", 6},
                                {"trainsTab", "TrainsOpen", 7}};
constexpr const char* pageNames[] = {"Greenhouse", "Laboratory", "Bakery"};
constexpr double refreshInterval = 0.2;

} // namespace

BusinessCanvasController::BusinessCanvasController() {
    TrainCanvas.SetEnabled(false);
    for (int index = 0; index < TabCount; ++index) {
        tabs[index] = &tabBar.Add<ui::Button>(tabInfos[index].button);
        tabs[index]->SetTrait("level", tabInfos[index].level);
        // The index is captured by value, as each handler must keep its own tab after the loop has
        // moved on.
        tabs[index]->Clicked.Subscribe(this, [this, index] { SwitchTo(Tab(index), true); });
    }
    for (const Building& building : Buildings()) {
        pages[building.index] = &Add<BuildingPage>(pageNames[building.index], building);
    }
    Page(Extracts).unlockButton.Clicked.Subscribe(this, &BusinessCanvasController::UnlockExtracts);
    Page(Munchies).unlockButton.Clicked.Subscribe(this, &BusinessCanvasController::UnlockMunchies);
}

void BusinessCanvasController::Start() {
    OnBudsClick(false);
    LevelComplete::OnLevelUp.Subscribe(this, [this] { OnBudsClick(false); });
    Every(refreshInterval, [this] { RefreshTabs(); });
}

void BusinessCanvasController::OnBudsClick(bool isReal) {
    SwitchTo(Buds, isReal);
}

void BusinessCanvasController::OnExtractsClick() {
    SwitchTo(Extracts, true);
}

void BusinessCanvasController::OnMunchiesClick() {
    SwitchTo(Munchies, true);
}

void BusinessCanvasController::OnFactoryClick() {
    SwitchTo(FactoryTab, true);
}

void BusinessCanvasController::OnTrainDepotClick() {
    // Tab clicks go straight to SwitchTo, so this check covers only callers of this method: below
    // level 7 the call does nothing.
    if (Surroundings::Save().PlayerLevel >= tabInfos[Trains].level) {
        SwitchTo(Trains, true);
    }
}

void BusinessCanvasController::SwitchTo(Tab tab, bool withSound) {
    if (GameHandler::GH->IsScreenOccupied) {
        return;
    }
    // Buds, Extracts and Munchies come before FactoryTab in the enum; a new tab without production
    // lines has to go after them.
    const bool hasLines = tab < FactoryTab;
    QuestHandler& quests = *engine::Find<QuestHandler>();
    quests.businessAreaBlocker.SetActive(hasLines && quests.NoContent);
    engine::Find<BuyPercentageButton>()->percentageButton.SetActive(hasLines);
    if (withSound) {
        AudioPlayer::UISwapFX();
    }

    // Set before the events are raised, so their handlers already read the new state.
    state = tabInfos[tab].state;
    for (int index = 0; index < TabCount; ++index) {
        tabs[index]->SetTrait("selected", engine::Trait(index == tab));
    }
    for (const Building& building : Buildings()) {
        Page(building.index).SetEnabled(building.index == tab);
    }
    // Each switch raises one train event and one factory event. Going from Buds to Extracts raises
    // both close events although neither tab was open, so handlers must accept a repeated close.
    TrainCanvas.SetEnabled(tab == Trains);
    (tab == Trains ? OnTrainTabOpen : OnTrainTabClose).Raise();
    (tab == FactoryTab ? OnFactoryTabOpen : OnFactoryTabClose).Raise();

    // The tab is compared before Page is called, because Page has entries only for 0 to 2 and its
    // bounds check throws for the factory and the trains.
    if ((tab == Extracts && Page(tab).IsUnlocked()) ||
        (tab == Munchies && !Page(tab).IsUnlocked())) {
        engine::Find<Inventory>()->RefreshInventory(false);
    }
    RefreshTabs();
    TabSwitched.Raise();
}

void BusinessCanvasController::RefreshTabs() {
    const auto& save = Surroundings::Save();
    for (const Building& building : Buildings()) {
        BuildingPage& page = Page(building.index);
        ui::Button& tab = *tabs[building.index];
        page.Refresh();
        const bool unlocked = page.IsUnlocked();
        const double amount = save.*building.resource;
        std::optional<TabTextKey> key;
        // A locked building, or an amount without a key, leaves the key empty, and the text is
        // then set on every pass. Otherwise it is set only when the amount's key or the language
        // differs from the last pass.
        if (const auto amountKey = unlocked ? MoneyFormat::TextKeyOf(amount) : std::nullopt) {
            key = TabTextKey{*amountKey, platform::CurrentLanguageCode().data()};
        }
        auto& shown = shownTabKeys[building.index];
        if (!key || key != shown) {
            tab.SetText(unlocked ? MoneyFormat::FormatNumber(amount) : "");
        }
        shown = key;
        const TabLook look{unlocked, page.IsUnlockDue()};
        // The exchange stores the new look and returns the old one. On the first pass the old one
        // is empty and differs from any look, so both traits get set.
        if (std::exchange(shownTabLooks[building.index], look) != look) {
            tab.SetTrait("locked", engine::Trait(!look.unlocked));
            tab.SetTrait("calling", engine::Trait(look.calling));
        }
    }
    tabs[Munchies]->SetActive(save.ResourceBUnlocked);
    // The factory tab has a second way in: at level 5 with ResourceCUnlocked it shows, while the
    // trains still wait for level 7.
    for (const Tab tab : {FactoryTab, Trains}) {
        tabs[tab]->SetActive(save.PlayerLevel >= tabInfos[tab].level ||
                             (tab == FactoryTab && save.ResourceCUnlocked));
    }
}

void BusinessCanvasController::UnlockExtracts() {
    Unlock(Extracts, OnResourceBUnlocked);
}

void BusinessCanvasController::UnlockMunchies() {
    Unlock(Munchies, OnResourceCUnlocked);
}

void BusinessCanvasController::Unlock(Tab tab, const engine::Event& unlocked) {
    if (!Page(tab).CanUnlock()) {
        return;
    }
    // Unlocked before the switch, so that SwitchTo and its RefreshTabs see the page as it is
    // afterwards.
    Page(tab).Unlock();
    SwitchTo(tab, true);
    AudioPlayer::HolyFX();
    unlocked.Raise();
}

} // namespace game
