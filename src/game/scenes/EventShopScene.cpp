#include "engine/Scene.h"
#include "game/backend/PlayFabController.h"
#include "game/core/PlayerSave.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventTopBar.h"
#include "game/event/core/EventWorkers.h"
#include "game/event/features/shop/EventPawnShop.h"
#include "game/event/upgrades/EventChainUpgrades.h"
#include "game/event/upgrades/EventInfoWindow.h"
#include "game/production/NotEnoughCashPopup.h"
#include "game/shop/IAPManager.h"
#include "game/shop/StoreSheet.h"

namespace game {
namespace {

/// The store manager of the event scene: the main game's, booking into the event's save and shop.
IAPManager::Host EventStore(EventPawnShop& shop) {
    return {
        .ready = [] { return EventGameHandler::eGameHandler->loadingComplete; },
        .purchasedItems = []() -> const std::vector<std::string>& {
            static const std::vector<std::string> none;
            const auto& save = PlayFabController::PFC->PlayerSave;
            return save ? save->PurchasedItems : none;
        },
        .completed =
            [&shop](const std::string& productId) { shop.CompleteStorePurchase(productId); },
        .readWallet = [] { EventGameHandler::eGameHandler->eInventory->RefreshInventory(); },
    };
}

/// The top bar's cash and diamonds lead to the shop's cash bundles and diamond packs, and so does
/// the missing-cash pop-up when the diamonds fall short.
void LeadToShop(engine::Node& root, EventPawnShop& shop) {
    const auto button = [&root](const char* name) -> ui::Button* {
        return dynamic_cast<ui::Button*>(
            root.FindChild(std::string("EventTopBar/EventTopBar/") + name));
    };
    if (ui::Button* cash = button("topBarCashButton")) {
        cash->SetInteractable(true);
        cash->Clicked.Subscribe(&shop, [&shop] { shop.OpenAndHighlightCash(); });
    }
    if (ui::Button* diamonds = button("topBarDiamondsButton")) {
        diamonds->SetInteractable(true);
        diamonds->Clicked.Subscribe(&shop, [&shop] { shop.OpenPawnShop(true); });
    }
    if (auto* workers = dynamic_cast<EventWorkers*>(root.FindChild("EventWorkers"))) {
        workers->openStore = [&shop] { shop.OpenAndHighlightTimeTravel(); };
    }
    if (auto* popup = dynamic_cast<NotEnoughCashPopup*>(root.FindChild("eNotEnoughCash"))) {
        popup->DiamondsWanted.Subscribe(&shop, [&shop] {
            // The windows that asked for the cash make way for the shop.
            if (EventChainUpgrades* chains = engine::Find<EventChainUpgrades>().Get();
                chains && chains->IsEnabled()) {
                chains->OnCloseBuildingUpgrade();
            }
            if (EventInfoWindow* info = engine::Find<EventInfoWindow>().Get();
                info && info->IsEnabled()) {
                info->CloseInfoProduction();
            }
            shop.OpenPawnShop(true);
        });
        // The bills of the candy business.
        popup->SetTrait("picture", "event/cash_2");
    }
}

const engine::ScenePart shop("CandyEvent", 160, [](engine::Node& root) {
    root.Add<StoreSheet>("StoreSheet");
    auto& pawnShop = root.Add<EventPawnShop>("EventPawnShop");
    root.Add<IAPManager>("IAPManager", EventStore(pawnShop));
    LeadToShop(root, pawnShop);
});

} // namespace
} // namespace game
