/*
 * Offers the catalog's real-money products through the platform's store and turns each paid
 * transaction into a booked purchase. A payment passes from the store to `ProcessPurchase`, which
 * waits for the scene, then to `Validate`, which has the backend check the receipt, and on to
 * `CompletePurchase`. Buying needs a loaded catalog and an initialized store, so `Initialized`
 * guards prices and purchases alike. A host with a `completed` function books purchases itself;
 * without one, they go into the main save.
 */
#include "game/shop/IAPManager.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/LocalName.h"
#include "game/core/PlayerSave.h"
#include "game/shell/UIHandler.h"
#include "game/shop/PawnShop.h"
#include "game/shop/ShopRules.h"
#include "game/shop/offers/OfferContents.h"
#include "game/shop/offers/OfferHandler.h"
#include "platform/Attribution.h"
#include "platform/Services.h"
#include "platform/Store.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int mostInitializationAttempts = 5;
constexpr double secondsBetweenValidations = 15;

platform::Store& TheStore() {
    return engine::Shared<platform::Store>();
}

PlayFabController& Gateway() {
    return *PlayFabController::PFC;
}

void Report(const std::string& message) {
    Gateway().SendErrorToDiscord(message, "Purchasing");
}

/// Any other failure says nothing about the receipt.
bool IsRejection(const platform::BackendError& error) {
    // These two codes are final. Other failures, such as a lost connection, lead `Validate` to try
    // again.
    return error.code == "InvalidReceipt" || error.code == "ReceiptAlreadyUsed";
}

} // namespace

IAPManager::IAPManager(Host scene) : host(std::move(scene)) {
    if (!host.completed) {
        UIHandler::Register(purchasesPanel, "Purchases");
    }
    DivozodIdorPurchaseComplete.AddCloseButton([this] { CloseDivozodIdorPurchaseComplete(); });
}

void IAPManager::OnCreate() {
    instance = this;
    // The store's products are made from the catalog, so an empty catalog has to be fetched first;
    // its arrival then calls `InitializePurchasing`.
    if (Gateway().CatalogItems().empty()) {
        RefreshIAPItems();
    } else {
        InitializePurchasing();
    }
}

void IAPManager::Start() {
    if (!host.completed) {
        StartRoutine(RebuildUnclaimedPurchases());
    }
}

void IAPManager::RefreshIAPItems() {
    Gateway().GetCatalogItems(
        this, [this] { InitializePurchasing(); },
        [](const platform::BackendError& error) {
            engine::Log(error.Report());
            Report("<IAPManager RefreshIAPItems> Couldn't get catalog items for second time, "
                   "reloading game...");
        });
}

void IAPManager::InitializePurchasing() {
    // Stays false until the store answers, so prices and purchases are held back during a repeated
    // initialization too.
    Initialized = false;
    std::vector<platform::Product> products;
    for (const platform::CatalogItem& item : Gateway().CatalogItems()) {
        // The price is optional and is dereferenced below, so an item without an "RM" price must
        // be left out.
        if (item.itemClass == "rmpurchase" && item.Price("RM")) {
            products.push_back({item.itemId, LocalName(item.displayName), *item.Price("RM")});
        }
    }
    TheStore().Initialize(
        std::move(products),
        {this, [this] { Initialized = true; },
         [this](const std::string& reason) { OnInitializeFailed(reason); },
         [this](const platform::Transaction& paid) { StartRoutine(ProcessPurchase(paid)); },
         [this](const std::string& id, const std::string& why) { OnPurchaseFailed(id, why); }});
}

engine::Routine IAPManager::AttemptToReinitialize() {
    // Makes at most five attempts, with five seconds after each, so it gives up after about 25
    // seconds. The store's success callback sets `Initialized`, which ends the loop at its next
    // check.
    for (int attempt = 1; !Initialized && attempt <= mostInitializationAttempts; ++attempt) {
        InitializePurchasing();
        const std::string line = fmt::format("AttemptToReinitialize called, attempts: {}", attempt);
        engine::LogError(line);
        Report(line);
        co_await engine::Seconds{5};
    }
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    Initialized = false;
    const std::string line = "OnInitializeFailed InitializationFailureReason:" + reason;
    const size_t count = Gateway().CatalogItems().size();
    engine::LogError(fmt::format("{} CatCount: {} CatVer: {}", line, count, Gateway().CatalogVer));
    Report(fmt::format("{}\n Catalog Count: {}", line, count));
    // After these attempts, only a tap on a price tries again.
    if (!std::exchange(InitializationFailed, true)) {
        // A failure of one of these attempts comes back through this method, but finds the flag
        // already set and starts no second routine.
        StartRoutine(AttemptToReinitialize());
    }
}

// Each failed lookup sends a report; `HasLocalPrice` makes the same test silently.
std::string IAPManager::GetLocalPrice(const std::string& productId) const {
    if (const platform::Product* product = TheStore().FindProduct(productId);
        product && Initialized) {
        return product->PriceText();
    }
    Report("Getting local price for " + productId + " failed.");
    return "LOADING";
}

bool IAPManager::HasLocalPrice(const std::string& productId) const {
    return Initialized && TheStore().FindProduct(productId) != nullptr;
}

bool IAPManager::IsAvailableToPurchase(const std::string& productId) const {
    const bool available = Initialized && TheStore().FindProduct(productId);
    if (!available) {
        Report(productId + " is unavailable to purchase.");
    }
    return available;
}

void IAPManager::BuyProductID(const std::string& productId) {
    const size_t count = Gateway().CatalogItems().size();
    if (!Initialized) {
        Report(fmt::format(
            "Buying {} Failed. Not Initialized. Called to re-initialize, catalog count: {}",
            productId, count));
        // Without a catalog there would be no products to offer, so it is fetched first. Either
        // way this purchase is not resumed afterwards, and the player has to tap again.
        if (count == 0) {
            RefreshIAPItems();
        } else {
            InitializePurchasing();
        }
        engine::LogError("BuyProductID FAIL. Not initialized.");
    } else if (!TheStore().FindProduct(productId)) {
        Report(fmt::format("Buying {} Failed. Product available: False catalog count: {}",
                           productId, count));
        // The store is running but does not know the product, so the list is handed over anew from
        // the current catalog.
        InitializePurchasing();
    } else {
        TheStore().InitiatePurchase(productId);
        purchaseStarted.Raise();
    }
}

void IAPManager::BuyDiamonds(const std::string& packId) {
    const bool doubled = shop::IsDoubleAvailable(
        packId,
        host.purchasedItems ? host.purchasedItems() : GameHandler::GH->PlayerSave->PurchasedItems);
    // The doubled pack is a product with an id of its own, so the doubling is settled before the
    // store is asked.
    BuyProductID(doubled ? shop::DoubledId(packId) : packId);
}

void IAPManager::BuyNewOffer(Lines rewards, const std::string& packTitle, bool lastChance) {
    // The store's answer comes later through a callback that carries only the product, so the
    // offer's details are kept in members before the purchase begins.
    isLastChance = lastChance;
    rewardsList = std::move(rewards);
    rewardsProductId = packTitle;
    BuyProductID(packTitle);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    const std::string line = fmt::format(
        "OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
    engine::LogError(line);
    // A player who backs out is logged but not reported as an error.
    if (reason != "UserCancelled") {
        Report(line);
    }
    isLastChance = false;
    purchasingStateChanged.Raise();
}

/// A purchase from an earlier run arrives while the scene is still loading.
engine::Routine IAPManager::ProcessPurchase(platform::Transaction transaction) {
    // `insert` tells whether the id is new. A transaction that the store delivers again is dropped
    // here, so it is not validated and booked twice.
    if (!validating.insert(transaction.id).second) {
        co_return;
    }
    // The event's offers bring event cash, which only the event scene can book; until the player
    // enters it, such a purchase stays with the store.
    const platform::CatalogItem* item = Gateway().FindCatalogItem(transaction.productId);
    if (!host.completed && item && IsEventOffer(*item)) {
        co_return;
    }
    // The host's own `ready` decides if there is one; otherwise the offers must have been built.
    // The test is repeated every frame.
    while (host.ready ? !host.ready() : !engine::Find<OfferHandler>()->OffersBuilt) {
        co_await engine::NextFrame{};
    }
    Validate(transaction);
}

/// The transaction stays with the store until the backend has accepted or rejected its receipt.
void IAPManager::Validate(const platform::Transaction& transaction) {
    const platform::Product* listed = TheStore().FindProduct(transaction.productId);
    // A product the store does not list is replaced by an empty one, so the receipt is still sent
    // for validation.
    const platform::Product product = listed ? *listed : platform::Product{};
    platform::Backend().Call(
        this, "ValidateReceipt",
        {{"CatalogVersion", Gateway().CatalogVer},
         {"CurrencyCode", product.currencyCode},
         {"PurchasePrice", product.cents},
         {"ReceiptJson", transaction.json},
         {"Signature", transaction.signature}},
        [this, transaction](const engine::Json&) {
            // Confirmed only once the backend has accepted the receipt; until then the store still
            // holds the purchase as pending.
            TheStore().ConfirmPendingPurchase(transaction.id);
            CompletePurchase(transaction.productId);
        },
        [this, transaction](const platform::BackendError& error) {
            engine::Log("Validation error " + error.DetailsText() + " error msg: " + error.message);
            if (IsRejection(error)) {
                // A rejected receipt is confirmed as well, so that the store stops holding it, but
                // nothing is booked.
                TheStore().ConfirmPendingPurchase(transaction.id);
            } else {
                // The transaction is captured by copy, since the reference passed in may be gone
                // when the timer fires 15 seconds later.
                After(secondsBetweenValidations, [this, transaction] { Validate(transaction); });
            }
            purchasingStateChanged.Raise();
        });
}

void IAPManager::CompletePurchase(const std::string& productId) {
    // The host books the purchase before the wallet is read, so that the reading can include it. A
    // second reading follows after one second.
    if (host.completed) {
        host.completed(productId);
        host.readWallet();
        platform::Attribution::Current().ReportPurchase(productId);
        After(1, [this] { host.readWallet(); });
        purchasingStateChanged.Raise();
        return;
    }
    MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
    ++save.LifetimePurchases;
    save.Purchases.push_back(productId);
    // `BuyDiamonds` passes this list to `IsDoubleAvailable`, so the purchase counts from the next
    // tap on.
    save.PurchasedItems.push_back(productId);
    engine::Find<PawnShop>()->ClosePawnShop();
    StartRoutine(PresentPurchases(productId));
    // Called after the save's fields have changed, so that the new purchase is already in them.
    Gateway().SetUserData(false);
    Gateway().GetPlayerInventory();
    platform::Attribution::Current().ReportPurchase(productId);
    After(1, [] { Gateway().GetPlayerInventory(); });
    purchasingStateChanged.Raise();
}

} // namespace game
