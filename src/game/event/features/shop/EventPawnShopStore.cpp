/*
 * Handles what real money buys: it puts up the offer cards, books a validated purchase and shows
 * its rewards. CompleteStorePurchase records the product in both saves, adds the event cash,
 * saves, and then calls PresentPurchase and SpawnOffers. The event save's purchase list links
 * these steps, since it decides both whether cash is due and which offers may still appear.
 */
#include "engine/Log.h"
#include "game/backend/PlayFabController.h"
#include "game/core/PlayerSave.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/features/shop/EventOffer.h"
#include "game/event/features/shop/EventPawnShop.h"
#include "game/shell/AudioPlayer.h"
#include "game/shop/IAPManager.h"
#include "game/shop/ShopRules.h"

#include <algorithm>

namespace game {
namespace {

EventGameHandler& Root() {
    return *EventGameHandler::eGameHandler;
}

} // namespace

// Does nothing until loading is complete. After that it can be called again at will, because
// loadedOffers and the save's purchases keep an offer from getting a second card.
void EventPawnShop::SpawnOffers() {
    if (!Root().loadingComplete) {
        return;
    }
    // Stored in the member before the selection, because OffersToSpawn returns pointers into this
    // vector; it must not be rebuilt while the loop runs.
    offers = EventShop::BuildEventOffers(PlayFabController::PFC->CatalogItems());
    const EventPlayerSave& save = *Root().eventPlayerSave;
    for (const EventShop::EventOfferData* offer :
         EventShop::OffersToSpawn(offers, save.PlayerLevel, loadedOffers, save.Purchases)) {
        // A card made later stands above those made before it.
        auto& card = pawnshopScrollContent.Add<EventOffer>("Offer " + offer->ItemId, *offer);
        card.SetSiblingIndex(0);
        loadedOffers.push_back(offer->ItemId);
    }
    // Going from the last child to the first keeps the remaining indexes right even if a card
    // leaves the parent during its check. The cast passes over the shelves and other children that
    // aren't offers.
    for (int child = pawnshopScrollContent.ChildCount(); child-- > 0;) {
        if (auto* card = dynamic_cast<EventOffer*>(&pawnshopScrollContent.Child(child))) {
            card->CheckValid();
        }
    }
}

/// The backend has validated the receipt, and granted what the inventory holds. The event's own
/// cash is booked here, once per offer, in the same save that records the purchase.
void EventPawnShop::CompleteStorePurchase(const std::string& productId) {
    PlayFabController& gateway = *PlayFabController::PFC;
    // Without a loaded main save its counters are skipped, but the event's side is still booked.
    if (gateway.PlayerSave) {
        ++gateway.PlayerSave->LifetimePurchases;
        gateway.PlayerSave->Purchases.push_back(productId);
        gateway.PlayerSave->PurchasedItems.push_back(productId);
    }
    EventPlayerSave& save = *Root().eventPlayerSave;
    // Must be worked out before the push below, which would otherwise make every purchase look
    // like a repeat.
    const bool firstTime = std::ranges::count(save.Purchases, productId) == 0;
    save.Purchases.push_back(productId);
    const std::vector<EventShop::EventOfferData> all =
        EventShop::BuildEventOffers(gateway.CatalogItems());
    const auto offer = std::ranges::find(all, productId, &EventShop::EventOfferData::ItemId);
    ClosePawnShop();
    if (firstTime && offer != all.end() && offer->Cash > 0) {
        Root().eInventory->AddCash(offer->Cash);
    }
    Root().SetUserEventData("Purchase");
    PresentPurchase(productId);
    SpawnOffers();
}

void EventPawnShop::PresentPurchase(const std::string& productId) {
    std::vector<DisplayRewardModel> lines;
    if (shop::IsDiamondPack(productId)) {
        const platform::CatalogItem* item = PlayFabController::PFC->FindCatalogItem(productId);
        // A pack that is missing from the catalog or has no bundle is shown with 0 diamonds.
        const int diamonds = item && item->bundle ? item->bundle->currencies.value_or("DM", 0) : 0;
        lines.push_back({"diamonds", "legendary", std::to_string(diamonds)});
    } else if (productId == "divozodidor") {
        IAPManager::instance->OpenDivozodIdorPurchaseComplete();
        return;
    } else {
        const std::vector<EventShop::EventOfferData> all =
            EventShop::BuildEventOffers(PlayFabController::PFC->CatalogItems());
        const auto offer = std::ranges::find(all, productId, &EventShop::EventOfferData::ItemId);
        // A product that is neither a pack nor an offer shows no panel and plays no sound.
        if (offer == all.end()) {
            return;
        }
        lines = offer->Contents;
        // Chests get one tile apiece: a ChestQuantity of 3 adds three lines of quantity 1, not one
        // line of 3.
        for (int chest = 0; chest < offer->ChestQuantity; ++chest) {
            lines.push_back({offer->ChestType, "", "1"});
        }
    }
    AudioPlayer::CashRegisterFX();
    for (const DisplayRewardModel& line : lines) {
        auto& tile = purchasesRewardsPanel.Add<EventPurchaseReward>("Reward " + line.rewardType);
        tile.isActive = true;
        // std::stod throws on an empty text, so a line without a quantity is read as 0.
        tile.Set(line.rewardType, std::stod(line.quantity.empty() ? "0" : line.quantity),
                 line.rarity);
    }
    purchasesPanel.SetEnabled(!lines.empty());
}

/// The panel closes by itself once the player has taken every tile.
void EventPawnShop::CheckPurchasesPanel() {
    if (purchasesPanel.IsEnabled() && purchasesRewardsPanel.ChildCount() == 0) {
        purchasesPanel.SetEnabled(false);
    }
}

} // namespace game
