/*
 * Shows the event wallet in the top bar and the three resources in the bar below it. The
 * constructor fits the main game's views to the event, and Start ties each balance signal of the
 * inventory to the method that rewrites its text. Loading the save rewrites them all. Resources
 * are compared with what was last written, because their signal does not say which one changed.
 * The singletons for the game and its inventory must exist before Start.
 */
#include "game/event/core/EventTopBar.h"

#include "game/core/MoneyFormat.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventLook.h"
#include "game/event/core/EventTimeTravel.h"
#include "game/event/core/EventWorkers.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

#include <cmath>

namespace game {

EventTopBar::EventTopBar() {
    // The main bar's net worth and floating amounts have no part in the event.
    auto& networth = bar.Add<ui::Button>("networthButton");
    networth.Add<ui::Slider>("networthProgress");
    networth.Add<ui::Text>("networthCTA");
    networth.SetActive(false);
    for (const char* unused :
         {"addedCashText", "spendCashText", "addedDiamondsText", "spendDiamondsText"}) {
        bar.Add<ui::Text>(unused).SetActive(false);
    }
    // Each building's place goes to the view as a trait whose name ends in the building's type.
    for (const EventBuilding& building : EventBuildings()) {
        midBar.SetTrait(std::string("place") + std::string(building.type),
                        std::string(building.place));
    }
    // These three only display a value here; the workers button is the one that opens a panel from
    // this class.
    cashButton.SetInteractable(false);
    diamondsButton.SetInteractable(false);
    levelButton.SetInteractable(false);
    workersButton.Clicked.Subscribe(this, [] {
        AudioPlayer::standardClickFX();
        EventGameHandler::eGameHandler->eWorkers->OpenWorkerInfoPanel();
    });
}

void EventTopBar::Start() {
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    EventInventory& wallet = *root.eInventory;
    wallet.CashBalanceChanged.Subscribe(this, &EventTopBar::ShowCash);
    wallet.WorkersBalanceChanged.Subscribe(this, &EventTopBar::ShowWorkers);
    wallet.ResourceBalanceChanged.Subscribe(this, &EventTopBar::ShowResources);
    wallet.DiamondBalanceChanged.Subscribe(this, &EventTopBar::ShowDiamonds);
    // Written once the save is in place, so that nothing stays blank after loading.
    root.PlayerSaveLoaded.Subscribe(this, [this] {
        ShowLevel();
        ShowCash();
        ShowWorkers();
        ShowResources();
        ShowDiamonds();
    });
    // Diamonds are written at once, without waiting for the save to load.
    ShowDiamonds();
}

void EventTopBar::ShowLevel() {
    levelButton.SetText(
        std::to_string(EventGameHandler::eGameHandler->eventPlayerSave->PlayerLevel));
}

void EventTopBar::SetLeading(int building) {
    midBar.SetTrait("leading", building);
}

void EventTopBar::ShowCash() {
    // Rounded down so that the bar does not promise more than is held: 12.9 is shown from 12.
    cashText.SetText(
        MoneyFormat::FormatNumber(std::floor(EventGameHandler::eGameHandler->eInventory->Cash())));
}

void EventTopBar::ShowWorkers() {
    workersText.SetText(MoneyFormat::FormatNumber(
        std::floor(EventGameHandler::eGameHandler->eInventory->Workers())));
}

void EventTopBar::ShowResources() {
    const EventGameHandler& root = *EventGameHandler::eGameHandler;
    // Kept as a pointer and compared by address. A different one makes the texts be written again
    // even if the amounts stand still.
    const char* const language = platform::CurrentLanguageCode().data();
    for (const EventBuilding& building : EventBuildings()) {
        const auto index = static_cast<size_t>(building.index);
        ui::Text& text = *resourceTexts[index];
        // Until the business handler exists, each building counts as locked.
        const bool open = root.eBusinessHandler && root.eBusinessHandler->IsUnlocked(building);
        // The exchange stores the new state and hands back the old one. The first pass finds an
        // empty optional, which equals neither state, so the trait is set at least once.
        if (std::exchange(shownLocked[index], !open) != !open) {
            text.SetTrait("locked", engine::Trait(!open));
        }
        // One resource changes at a time, and its text only when its whole amount does.
        const ShownResource shown{std::floor(root.eInventory->Resource(building)), language};
        // Going from 41.2 to 41.9 leaves the text alone, as both round down to 41; 42 rewrites it.
        if (std::exchange(shownResources[index], shown) != shown) {
            text.SetText(EventLook::ResourceSprite(building.index) +
                         MoneyFormat::FormatNumber(shown.amount));
        }
    }
}

void EventTopBar::ShowDiamonds() {
    // Passed on as it is, without the rounding down that the other amounts get.
    diamondsText.SetText(
        MoneyFormat::FormatNumber(EventGameHandler::eGameHandler->eInventory->Diamonds()));
}

} // namespace game
