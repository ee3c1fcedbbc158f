/*
 * Turns taps on the shop's tiles into diamond purchases and gives out what was bought. Chests,
 * cash, managers and time travels that are out of stock go through AskToBuy, whose confirmation
 * holds the buying step as a callback; card packs are bought on the tap itself. Chests, cash and
 * managers then reach PurchaseItem, which asks the backend, while time travels and card packs are
 * bought through Inventory. Both answers to PurchaseItem, success and failure, clear the spinners
 * and the blocker.
 */
#include "engine/Log.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/core/PlayerSave.h"
#include "game/core/screens/RewardList.h"
#include "game/production/TimeTravel.h"
#include "game/production/WorkerDisplay.h"
#include "game/rewards/RewardLook.h"
#include "game/rewards/tiles/CloudCardReward.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/CashDisplay.h"
#include "game/shell/Emitters.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shop/PaidItems.h"
#include "game/shop/PawnShop.h"
#include "game/shop/PurchaseConfirm.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShopRules.h"
#include "game/shop/TimeTravelUsePanel.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

PlayFabController& Gateway() {
    return *PlayFabController::PFC;
}

void HandOver(const platform::ItemInstance& item) {
    engine::Find<PaidItems>()->HandOver(item);
}

} // namespace

void PawnShop::AskToBuy(DiamondPurchase purchase, engine::Node* spinner) {
    // An active spinner means that this tile already has a purchase open or on its way, so a
    // second tap is dropped. The test must come before the spinner is shown, or it would refuse
    // the first tap too.
    if (IsPopupOpen() || (spinner && spinner->IsActiveSelf())) {
        return;
    }
    if (spinner) {
        spinner->SetActive(true);
    }
    confirmation.OpenPurchaseConfirm(std::move(purchase));
}

void PawnShop::OnChestClick(const std::string& chestId) {
    const int price = PriceOf(chestId);
    AskToBuy({chestId, price, ChestName(chestId), "x1", shop::IconOf(chestId), [=, this] {
                  // Chests pass no spinner, so the blocker covers the wait. It goes up before the
                  // request, since PurchaseItem takes it down again when the answer comes.
                  fullScreenPurchaseBlocker.SetEnabled(true);
                  CloudPurchaseWithDiamonds(chestId, price, HandOver);
              }});
}

void PawnShop::OnCashClick(size_t size) {
    const CashBundle bundle = cashBundles[size];
    // The id, price and amount are fixed at the tap, so a level gained while the confirmation is
    // open does not change what is bought.
    const std::string id =
        shop::GetCashBundleId(GameHandler::GH->PlayerSave->PlayerLevel, bundle.size);
    const int price = PriceOf(id);
    const int cash = BundleAmount(id, "CS");
    const Bought count = [=, this](const platform::ItemInstance&) {
        // True for the last bundle alone, index 2 of 3, the "high" one.
        if (size + 1 == std::size(cashBundles)) {
            ClosePawnShop();
        }
        engine::Find<CashDisplay>()->AddCash(cash, "purchase", true);
        GameHandler::GH->PlayerSave->CashCollected += cash;
        CashEmitter& burst = engine::Find<ScreenBursts>()->cashEmitter;
        burst.LaunchCash();
        // The first bundle's burst is subtracted, so the three sizes emit 0, 10 and 20 on top of
        // LaunchCash.
        burst.Emit(bundle.burst - cashBundles[0].burst);
    };
    AskToBuy({id, price, LocalName(bundle.name), QuantityText(cash), shop::IconOf(id),
              [=, this] { CloudPurchaseWithDiamonds(id, price, count); }},
             &cashTiles[size]->loading);
}

void PawnShop::OnManagerClick(const std::string& itemId, const std::string& rarity,
                              engine::Node& spinner) {
    const int price = PriceOf(itemId);
    AskToBuy({itemId, price, LocalName("Super Manager"), "x1 " + LocalName(rarity),
              shop::IconOf(itemId), [=, this] { PurchaseItem(itemId, price, HandOver); }},
             &spinner);
}

// Reports the diamonds spent once the backend has granted an item, then runs `bought`; a failed or
// empty purchase reports nothing. OnManagerClick calls PurchaseItem directly and so does not pass
// through this event.
void PawnShop::CloudPurchaseWithDiamonds(const std::string& itemId, int price, Bought bought) {
    PurchaseItem(itemId, price, [=](const platform::ItemInstance& item) {
        Gateway().DiamondsSpentEvent(price, itemId);
        bought(item);
    });
}

void PawnShop::PurchaseItem(const std::string& itemId, int price, Bought bought) {
    // Also after a failure, since the purchase may have gone through and only its answer been lost.
    const auto returned = [this] {
        fullScreenPurchaseBlocker.SetEnabled(false);
        DisableLoadingPanels();
        Gateway().GetPlayerInventory();
    };
    // The gateway's own request for the item is used when there is one; otherwise one is built
    // from the catalog version, the item, the currency "DM" and the caller's price.
    platform::Backend().PurchaseItem(
        this,
        Gateway().GetPurchaseRequestByID(itemId).value_or(
            platform::PurchaseRequest{Gateway().CatalogVer, itemId, "DM", price}),
        [=](const platform::PurchaseResult& result) {
            returned();
            // front() on an empty list would be undefined, so an answer without items is logged
            // and `bought` does not run.
            if (result.items.empty()) {
                engine::LogError("The purchase of " + itemId + " granted nothing");
            } else {
                bought(result.items.front());
            }
        },
        [returned](const platform::BackendError& error) {
            returned();
            Gateway().Log(LogPriority::Low, fmt::format("Purchase error code: {}. Details: {}",
                                                        error.status, error.DetailsText()));
        });
}

void PawnShop::OnTimeTravelClick(size_t kind) {
    const TimeTravelStock& stock = engine::Find<Inventory>()->timeTravels.at(kind);
    const int hours = stock.hours;
    if (stock.units <= 0) {
        AskToBuy({stock.itemId, stock.price, TimeTravelUsePanel::Name(hours), "x1",
                  shop::IconOf(stock.itemId),
                  [hours] { engine::Find<Inventory>()->PurchaseTimeTravel(hours); }},
                 &timeTravelTiles[kind]->loading);
    } else if (!IsPopupOpen()) {
        // A totalWPS of 50 over 4 hours gives 50 * 4 * 3600 = 720,000.
        const double workers = engine::Find<WorkerDisplay>()->totalWPS * hours * 3600;
        timeTravelUsePanel.Open(hours, stock.itemId,
                                ScriptLocalization::Using_this_time_travel_will_generate() +
                                    "\n<sprite=8><color=#00CF27>" +
                                    MoneyFormat::FormatNumber(workers) + "</color> " +
                                    ScriptLocalization::plus_production_line_resources_());
    }
}

void PawnShop::OnTimeTravelUseConfirm() {
    // Hours() is read after this, so closing the shop must leave the panel's stored length as it
    // is.
    ClosePawnShop();
    engine::Find<TimeTravel>()->SetEnabled(true);
    engine::Find<Inventory>()->UseTimeTravel(timeTravelUsePanel.Hours());
}

void PawnShop::OnCardPackClick(size_t pack) {
    ui::Image& spinner = cardTiles[pack]->loading;
    if (!IsPopupOpen() && !spinner.IsActiveSelf()) {
        spinner.SetActive(true);
        AudioPlayer::PurchaseFX();
        engine::Find<Inventory>()->PurchaseRandomRandomCard(shop::cardPacks[pack].cards,
                                                            PriceOf(shop::cardPacks[pack].itemId));
    }
}

/// Copies of a card share a tile.
void PawnShop::ShowDrawnCard(const std::string& cardId) {
    RewardList& list = *engine::Find<RewardList>();
    const std::string name = "Reward " + cardId;
    // Three draws of one card end as one tile with a quantity of 3: the first call finds no tile
    // and adds one with 1, and the next two raise it and return.
    if (auto* shown = dynamic_cast<RewardTile*>(list.multiPurposeContent.FindChild(name))) {
        ++shown->quantity;
        return;
    }
    list.multiPurposeContent.Add<CloudCardReward>(name).Set(cardId, 1, "epic");
    list.SetEnabled(true);
    list.purchasesHaveLoaded = true;
}

} // namespace game
