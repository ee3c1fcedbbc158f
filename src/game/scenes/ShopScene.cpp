/*
 * Builds the store, the shop and the offers of the "Game" scene, then connects them to windows
 * made by earlier parts. Requests for cash, time travel or diamonds travel as events from those
 * windows to PawnShop. Position 800 lets the lookups find research, production, the factory and
 * the engagement part.
 */
#include "engine/Scene.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/factory/Factory.h"
#include "game/production/NotEnoughCashPopup.h"
#include "game/production/WorkerDisplay.h"
#include "game/progression/research/ResearchController.h"
#include "game/rewards/puff/PuffVideoOffer.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PaidItems.h"
#include "game/shop/PawnShop.h"
#include "game/shop/StoreSheet.h"
#include "game/shop/offers/LastChance.h"
#include "game/shop/offers/OfferHandler.h"
#include "game/shop/offers/TaggedOffers.h"

namespace game {
namespace {

// Each lookup is dereferenced at once, so all five sources must exist before the shop is added.
void LeadToShop(PawnShop& shop) {
    engine::Find<SuperManagerHandler>()->CashWanted.Subscribe(&shop,
                                                              &PawnShop::OpenAndHighlightCash);
    engine::Find<WorkerDisplay>()->TimeTravelWanted.Subscribe(
        &shop, &PawnShop::OpenAndHighlightTimeTravel);
    engine::Find<ResearchController>()->ShopWanted.Subscribe(&shop,
                                                             &PawnShop::OpenPawnShopFromResearch);
    engine::Find<NotEnoughCashPopup>()->DiamondsWanted.Subscribe(&shop, &PawnShop::OpenAtDiamonds);
    engine::Find<Factory>()->ShopWanted.Subscribe(shop, [&shop] { shop.OpenPawnShop(false); });
}

// Links the pass promotion in the puff offer to the store: a click starts the purchase.
void PromotePuffPass(IAPManager& store, PuffVideoOffer& offer) {
    offer.passPromotion.Clicked.Subscribe(&store, &IAPManager::BuyRaroRozoZedu);
    offer.PromotionWanted.Subscribe(store, [&store, &offer] {
        // Price and visibility are set on each request, not when the scene is built. If the store
        // cannot sell the product at that moment, this handler leaves the promotion as it was.
        if (store.IsAvailableToPurchase("rarorozozedu")) {
            offer.passPromotion.SetText(store.GetLocalPrice("rarorozozedu"));
            offer.passPromotion.SetActive(true);
        }
    });
}

const engine::ScenePart part("Game", 800, [](engine::Node& root) {
    root.Add<StoreSheet>("StoreSheet");
    // C++ does not fix the order in which these two arguments are evaluated, so neither may rely
    // on the other.
    PromotePuffPass(root.Add<IAPManager>("IAPManager"), *engine::Find<PuffVideoOffer>());
    LeadToShop(root.Add<PawnShop>("PawnShop"));
    root.Add<PaidItems>("PaidItems");
    root.Add<OfferHandler>("OfferHandler");
    root.Add<TaggedOffers>("TaggedOffers");
    root.Add<LastChance>("OlderLastChance");
});

} // namespace
} // namespace game
