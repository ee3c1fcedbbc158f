/*
 * Runs the event's shop window: shelves of chests, time travels, cash and diamonds, the pass,
 * offers and the smaller panels around them. The constructor builds the tiles once, and the
 * `Set...` methods later fill them by index from the event catalog, the player's level and the
 * inventory. `LoadCatalog` is the common refresh, and it waits until both the catalog and the
 * loaded scene are there. `Start` ties the shop to store, inventory and loading events, and a
 * timer follows level changes. Opening the window requests a fresh inventory and redraws what is
 * already known.
 */
#include "game/event/features/shop/EventPawnShop.h"

#include "engine/Log.h"
#include "game/backend/PlayFabController.h"
#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/core/PlayerSave.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/features/chests/EventChestLook.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/AudioPlayer.h"
#include "game/shop/DiamondShelf.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PassListing.h"
#include "game/shop/PurchaseConfirm.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShopRules.h"
#include "game/shop/TimeTravelUsePanel.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

// The ids also serve as tile names, from which `SetChestPacks` looks up the prices. The position
// is the slot that `OnChestClick` receives.
constexpr const char* chestsOnSale[]{"uncommon_chest", "epic_chest", "legendary_chest"};
// Matched to `timeTravels` by index, so both must keep the same order and length.
constexpr const char* timeTravelTerms[]{"1 Hour", "4 Hours", "1 Day"};

EventGameHandler& Root() {
    return *EventGameHandler::eGameHandler;
}

// The wallet holds functions and not values, so level and diamonds are read when they are needed
// and not when the shop is built.
PurchaseConfirm::Wallet EventWallet() {
    return {[] { return Root().eventPlayerSave->PlayerLevel; },
            [] { return Root().eInventory->Diamonds(); }, "EventPurchaseConfirmOpened"};
}

/// The event's report of an opened window, with the event's wallet.
void EventWindowOpened(const std::string& window) {
    const EventPlayerSave& save = *Root().eventPlayerSave;
    engine::Json body{
        {"PlayerLevel", save.PlayerLevel},     {"Version", platform::AppVersion()},
        {"TimePlayed", save.ActiveTimePlayed}, {"Window", window},
        {"Cash", Root().eInventory->Cash()},   {"Diamonds", Root().eInventory->Diamonds()}};
    for (const char* travel : {"timeTravel1h", "timeTravel4h", "timeTravel24h"}) {
        int units = 0;
        // Uses are added up over all stacks of the item: two stacks with 2 and 3 left report 5. A
        // kind the player lacks is reported as 0.
        for (const platform::ItemInstance& item : PlayFabController::PFC->playerInventory) {
            units += item.itemId == travel ? item.remainingUses : 0;
        }
        body[travel] = units;
    }
    PlayFabController::PFC->SendPlayerEvent("event_window_opened_event", body);
}

/// What the main game's purchases record: the doubled packs sell once to a player.
const std::vector<std::string>& PurchasedItems() {
    // Static, because the function returns a reference, which has to stay valid when there is no
    // main save.
    static const std::vector<std::string> none;
    const auto& save = PlayFabController::PFC->PlayerSave;
    return save ? save->PurchasedItems : none;
}

} // namespace

EventPawnShop::EventPawnShop()
    : pawnshopScrollContent(mainPawnScroll.Add("Offers")),
      pass(mainPawnScroll.Add<PassListing>("Pass", EventWindowOpened)),
      chestShelf(mainPawnScroll.Add<Shelf>("Chests", "chests")),
      timeTravelShelf(mainPawnScroll.Add<Shelf>("TimeTravels", "timeTravels")),
      cashShelf(mainPawnScroll.Add<Shelf>("CashBundles", "cash")),
      diamondShelf(mainPawnScroll.Add<DiamondShelf>("DiamondPacks")),
      confirmation(Add<PurchaseConfirm>("ePurchaseConfirm", EventWallet())),
      timeTravelUsePanel(Add<TimeTravelUsePanel>("eTimeTravelUse")) {
    pawnShopWindow.SetTrait("backdrop", "candyKitchen");
    pawnShopWindow.SetTrait("title", "Event Shop Title");
    pawnShopWindow.SetEnabled(false);
    fullScreenPurchaseBlocker.SetModal(true);
    fullScreenPurchaseBlocker.SetEnabled(false);
    pawnShopWindow.AddCloseButton([this] { ClosePawnShop(); });
    pawnshopScrollContent.SetView("shop/OfferList");
    timeTravelUsePanel.SetEnabled(false);
    chestInfoPanel.SetEnabled(false);
    purchasesPanel.SetEnabled(false);

    confirmation.SetEnabled(false);
    // Cancelling goes through the same event as a purchase that has come back, so both end in
    // `DisableLoadingPanels` and clear the tiles' loading marks.
    confirmation.Cancelled.Subscribe(this, [this] { PSPurchaseReturned.Raise(); });
    PSPurchaseReturned.Subscribe(this, &EventPawnShop::DisableLoadingPanels);
    timeTravelUsePanel.useButton.Clicked.Subscribe(this, &EventPawnShop::OnTimeTravelUseConfirm);
    chestInfoPanel.AddCloseButton([this] {
        AudioPlayer::menuCloseFX();
        chestInfoPanel.SetEnabled(false);
    });
    // Comes last because it adds tiles to the shelves and needs them built; prices follow with
    // `LoadCatalog`.
    StockShelves();
}

void EventPawnShop::OnCreate() {
    ePawnshop = this;
    const auto& calendar = EventController::Instace;
    catalogVersion = calendar && calendar->CurrentEvent ? calendar->CurrentEvent->SceneName : "";
    // The answer may come before or after the scene has loaded; `LoadCatalog` copes with either
    // order. If the request fails, the catalog stays empty and `LoadCatalog` keeps returning
    // early.
    platform::Backend().GetCatalog(
        this, catalogVersion,
        [this](const platform::CatalogResult& catalog) {
            eventCatalog = catalog.catalog;
            LoadCatalog();
        },
        [](const platform::BackendError& error) {
            engine::LogError("Failed to retrieve catalog. " + error.Report());
        });
}

void EventPawnShop::Start() {
    IAPManager& store = *IAPManager::instance;
    // A store purchase takes all taps until it has been validated and presented.
    store.purchaseStarted.Subscribe(this, [this] { fullScreenPurchaseBlocker.SetEnabled(true); });
    // Lifts both blockers before the offers are spawned again, so that a purchase which has just
    // changed the list is reflected in it.
    store.purchasingStateChanged.Subscribe(this, [this] {
        fullScreenPurchaseBlocker.SetEnabled(false);
        IAPManager::instance->processingPurchaseBlocker.SetEnabled(false);
        SpawnOffers();
    });
    // Each read of the inventory may change the owned time travels and the pass, so both are
    // redrawn here and not where the read was requested.
    Root().eInventory->InventoryRead.Subscribe(this, [this] {
        SetTimeTravels();
        pass.Refresh(true);
    });
    // Covers a catalog that arrived first: the earlier `LoadCatalog` call returned without doing
    // anything, and this one does the work.
    Root().LoadingComplete.Subscribe(this, [this] {
        LoadCatalog();
        SpawnOffers();
        ResendPending();
    });
    Every(1, [this] {
        if (pawnShopWindow.IsEnabled()) {
            pass.Refresh(true);
        }
        CheckPurchasesPanel();
        // A level-up brings offers into range and takes others out of it.
        if (const int level = Root().eventPlayerSave->PlayerLevel;
            std::exchange(offersLevel, level) != level) {
            SpawnOffers();
        }
    });
}

// Tiles are made once and kept as plain pointers in shelf order, so that a tile's index equals
// that of its stock. The `Set...` methods and the click handlers depend on this.
void EventPawnShop::StockShelves() {
    const auto stock = [this](Shelf& shelf, std::vector<ShopTile*>& tiles, const std::string& name,
                              const std::string& picture,
                              std::function<void()> onClick) -> ShopTile& {
        return *tiles.emplace_back(&shelf.AddTile(name, picture, std::move(onClick)));
    };
    // The lambdas capture `slot` and `id` by value, because both are gone when a tap arrives.
    for (size_t slot = 0; slot < std::size(chestsOnSale); ++slot) {
        const std::string id = chestsOnSale[slot];
        ShopTile& tile = stock(chestShelf, chestTiles, id, EventChestLook::ItemPicture(id),
                               [this, slot] { OnChestClick(slot); });
        tile.nameText.SetText(ChestName(id));
        tile.Add<ui::Button>("infoButton").Clicked.Subscribe(this, [this, id] {
            OpenChestInfo(id);
        });
    }
    for (size_t kind = 0; kind < timeTravels.size(); ++kind) {
        const std::string id = timeTravels[kind].itemId;
        stock(timeTravelShelf, timeTravelTiles, id, EventChestLook::ItemPicture(id), [this, kind] {
            OnTimeTravelClick(kind);
        }).SetTrait("term", timeTravelTerms[kind]);
    }
    // The id made here gives the tile its name and picture. Amount and price change with the
    // player's level and are written by `SetCashPacks`. The arrays of three limit `shownCash` to
    // three entries.
    for (size_t size = 0; size < shownCash.size(); ++size) {
        const std::string bundle = shop::GetCashBundleId(1, std::array{"low", "mid", "high"}[size]);
        stock(cashShelf, cashTiles, bundle, EventChestLook::ItemPicture(bundle),
              [this, size] { OnCashClick(size); })
            .nameText.SetText(
                LocalName(std::array{"Stack of Cash", "Pile of Cash", "Mega Cash"}[size]));
    }
}

/// Runs when the catalog has come and again once the scene has loaded, for the level of the save.
void EventPawnShop::LoadCatalog() {
    // Both parts are needed: prices come from the catalog, and the cash bundles depend on the
    // level in the loaded save. Callers may call this at any time, since an early call simply
    // returns.
    if (eventCatalog.empty() || !Root().loadingComplete) {
        return;
    }
    // Prices have to be set before `SetTimeTravels` below, which shows them on the tiles of kinds
    // the player does not own.
    for (TimeTravelStock& stock : timeTravels) {
        stock.price = EventShop::DiamondPriceOf(eventCatalog, stock.itemId);
    }
    SetCashPacks();
    SetChestPacks();
    SetTimeTravels();
    diamondShelf.Refresh(PurchasedItems());
    // The exchange clears the flag, so the message is logged on the first full load and not on
    // later refreshes.
    if (std::exchange(loadBundles, false)) {
        PlayFabController::PFC->Log(LogPriority::Low, "Pawnshop Bundles Loaded");
    }
}

void EventPawnShop::SetCashPacks() {
    // Replaces the bundles with those for the current level. The new list must not be longer than
    // `cashTiles`, which was filled from the earlier list and is indexed alongside it.
    shownCash = EventShop::CashBundlesFor(Root().eventPlayerSave->PlayerLevel, eventCatalog);
    for (size_t size = 0; size < shownCash.size(); ++size) {
        cashTiles[size]->quantityText.SetText(MoneyFormat::FormatNumber(shownCash[size].cash));
        cashTiles[size]->buyButton.SetText(shop::DiamondPrice(shownCash[size].cost));
    }
}

void EventPawnShop::SetChestPacks() {
    for (ShopTile* tile : chestTiles) {
        tile->buyButton.SetText(
            shop::DiamondPrice(EventShop::DiamondPriceOf(eventCatalog, tile->NodeName())));
    }
}

void EventPawnShop::SetTimeTravels() {
    for (size_t kind = 0; kind < timeTravels.size(); ++kind) {
        TimeTravelStock& stock = timeTravels[kind];
        // Reset first, so that a kind whose last stack has left the inventory shows 0 and not its
        // old count.
        stock.units = 0;
        // A stack is known by its id within the item's, as the event's time travels count them.
        for (const platform::ItemInstance& item : PlayFabController::PFC->playerInventory) {
            if (item.itemId.find(stock.itemId) != std::string::npos) {
                stock.units = item.remainingUses;
            }
        }
        ShopTile& tile = *timeTravelTiles[kind];
        tile.quantityText.SetText(fmt::format("x{}", stock.units));
        // Owned units turn the button from buying to using: 3 units show "x3" and "Use", none
        // shows "x0" and the diamond price.
        tile.buyButton.SetText(stock.units > 0 ? LocalName("Use")
                                               : shop::DiamondPrice(stock.price));
        tile.SetTrait("owned", engine::Trait(stock.units > 0));
        tile.loading.SetActive(false);
    }
}

// Started at each opening. It checks the store once a frame and fills in the real-money prices
// when the store is ready, so the window can open before that.
engine::Routine EventPawnShop::SetLocalPriceRoutine() {
    const IAPManager& store = *IAPManager::instance;
    while (!store.Initialized) {
        co_await engine::NextFrame{};
    }
    diamondShelf.SetPrices(store);
    pass.SetPrice(store.GetLocalPrice("divozodidor"));
}

void EventPawnShop::OpenPawnShop(bool isCollect) {
    SetPawnShopOnOpen(isCollect);
}

void EventPawnShop::OpenAndHighlightTimeTravel() {
    OpenPawnShop(false);
    // Comes after the opening, which sets a scroll position of its own and would otherwise
    // override this one.
    mainPawnScroll.ScrollTo(timeTravelShelf);
    timeTravelShelf.Highlight();
}

void EventPawnShop::OpenAndHighlightCash() {
    OpenPawnShop(false);
    mainPawnScroll.ScrollTo(cashShelf);
    cashShelf.Highlight();
}

void EventPawnShop::SetPawnShopOnOpen(bool isCollect) {
    PawnshopOpened.Raise();
    // The read is finished later and reaches the tiles through `InventoryRead`; until then
    // `LoadCatalog` below draws from the inventory already held.
    Root().eInventory->RefreshInventory();
    pawnShopWindow.SetEnabled(true);
    // Opening also lifts the tap blocker, so the window does not start out covered by it.
    fullScreenPurchaseBlocker.SetEnabled(false);
    LoadCatalog();
    AudioPlayer::menuOpenFX();
    StartRoutine(SetLocalPriceRoutine());
    pass.Refresh(true);
    mainPawnScroll.ScrollTo(isCollect ? 1.f : 0.f);
}

void EventPawnShop::ClosePawnShop() {
    // Without this check, closing a shop that is not open would still play the sound.
    if (!pawnShopWindow.IsEnabled()) {
        return;
    }
    AudioPlayer::menuCloseFX();
    // The confirmation and the panels are switched on and off separately from the shop window, so
    // each is closed here too.
    confirmation.ClosePurchaseConfirm();
    timeTravelUsePanel.SetEnabled(false);
    chestInfoPanel.SetEnabled(false);
    pass.CloseDivozodIdor();
    pawnShopWindow.SetEnabled(false);
}

bool EventPawnShop::IsOpen() const {
    return pawnShopWindow.IsEnabled();
}

void EventPawnShop::DisableLoadingPanels() {
    // Covers the tiles bought with diamonds or used from stock; the diamond packs and the pass are
    // not in these lists.
    for (const auto* tiles : {&chestTiles, &timeTravelTiles, &cashTiles}) {
        for (ShopTile* tile : *tiles) {
            tile->loading.SetActive(false);
        }
    }
}

void EventPawnShop::OpenChestInfo(const std::string& chestId) {
    PlayFabController::PFC->PawnshopEvent(Root().eventPlayerSave->PlayerLevel, "InfoOpen", chestId);
    AudioPlayer::menuOpenFX();
    chestTitleText.SetText(ChestName(chestId));
    chestIcon.SetSprite(EventChestLook::ItemPicture(chestId));
    // The chest's id is part of the term: "epic_chest" looks up "Event Shop Drops epic_chest", so
    // a new chest on sale needs a term of that form.
    commonDescriptionText.SetText(platform::Translate("Event Shop Drops " + chestId));
    chestInfoPanel.SetEnabled(true);
}

bool EventPawnShop::IsPopupOpen() const {
    // Counts the purchase confirmation and the time travel panel; an open chest info panel does
    // not make this true.
    return confirmation.IsEnabled() || timeTravelUsePanel.IsEnabled();
}

} // namespace game
