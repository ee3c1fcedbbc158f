/*
 * Runs the shop window: it builds the sections on one scrolling page, wires their buttons, and
 * opens and closes the whole for the bottom bar, the research screen and others. The ways in lead
 * to SetPawnShopOnOpen, which hides the main canvas, asks for new prices and inventory and
 * refreshes the page; ClosePawnShop brings the canvas back and shuts the shop's popups.
 * IAPManager's events raise and lower `fullScreenPurchaseBlocker` during a purchase. Outside the
 * window, the class also drives the signs on the bottom bar's shop button.
 */
#include "game/shop/PawnShop.h"

#include "game/backend/PlayFabController.h"
#include "game/cards/supermanagers/ManagerShopSection.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/progression/research/ResearchController.h"
#include "game/rewards/ChestRecords.h"
#include "game/rewards/FreeChests.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/BottomBarController.h"
#include "game/shell/UIHandler.h"
#include "game/shop/CardOddsWindow.h"
#include "game/shop/DiamondShelf.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PassListing.h"
#include "game/shop/PurchaseConfirm.h"
#include "game/shop/Shelf.h"
#include "game/shop/TimeTravelUsePanel.h"
#include "game/shop/carousel/CarouselHandler.h"
#include "game/shop/offers/OfferHandler.h"
#include "platform/Localization.h"

namespace game {

// Members are initialised in the order the class declares them, not in the order written here.
// `pawnshopScrollRect` must therefore be declared ahead of the sections that are added to it.
PawnShop::PawnShop()
    : pass(pawnshopScrollRect.Add<PassListing>("Pass")),
      offerCards(pawnshopScrollRect.Add("Offers")),
      carouselHandler(Add<CarouselHandler>("CarouselHandler", pawnshopScrollRect)),
      chestShelf(pawnshopScrollRect.Add<Shelf>("Chests", "chests")),
      managerShelf(pawnshopScrollRect.Add<ManagerShopSection>("Managers")),
      cardShelf(pawnshopScrollRect.Add<Shelf>("CardPacks", "cards")),
      timeTravelShelf(pawnshopScrollRect.Add<Shelf>("TimeTravels", "timeTravels")),
      cashShelf(pawnshopScrollRect.Add<Shelf>("CashBundles", "cash")),
      diamondShelf(pawnshopScrollRect.Add<DiamondShelf>("DiamondPacks")),
      confirmation(Add<PurchaseConfirm>("PurchaseConfirm")),
      cardOddsWindow(Add<CardOddsWindow>("CardOdds")),
      timeTravelUsePanel(Add<TimeTravelUsePanel>("TimeTravelUse")) {
    // IsScreenFree in PaidItems accepts this same window name, so the two must match for leftovers
    // to be handed over in the shop.
    UIHandler::Register(pawnShopWindow, "Pawnshop");
    pawnShopWindow.SetActive(false);
    pawnShopWindow.AddCloseButton([this] { ClosePawnShop(); });
    fullScreenPurchaseBlocker.SetModal(true);
    fullScreenPurchaseBlocker.SetEnabled(false);
    offerCards.SetView("shop/OfferList");
    bottomBarSpecialOfferObj.SetActive(false);

    confirmation.Cancelled.Subscribe(this, &PawnShop::DisableLoadingPanels);
    diamondShelf.Activated.Subscribe(this, &PawnShop::SetLocalPrices);
    timeTravelUsePanel.useButton.Clicked.Subscribe(this, &PawnShop::OnTimeTravelUseConfirm);
    blueprintsChestInfo.AddCloseButton([this] { CloseBlueprintsChestInfo(); });
    blueprintsChestInfo.Add<ui::Text>("titleText", ChestName("blueprints_chest"));
    blueprintsChestInfo.Add<ui::Image>("icon", ChestSprite(LootChestType::blueprint));
    blueprintsChestInfo.Add<ui::Text>("dropsText", platform::Translate("Blueprints Chest Drops"));
    for (const ManagerShopSection::Offer& offer : managerShelf.offers) {
        // The handler holds a reference to the offer, so `managerShelf.offers` must not be resized
        // or replaced afterwards.
        offer.buyButton->Clicked.Subscribe(
            this, [this, &offer] { OnManagerClick(offer.itemId, offer.rarity, *offer.loading); });
    }
    // Nothing shows or reads the tiles of the fixed shelves before the shop is first enabled.
    pawnShopWindow.MakeContentsWhenEnabled([this] { StockShelves(); });
}

void PawnShop::OnCreate() {
    // First on the page, so that a new player finds it, and where the page opens after a collect.
    engine::Node& freeChests = engine::Find<FreeChests>()->section;
    freeChests.SetParent(pawnshopScrollRect);
    freeChests.SetSiblingIndex(0);
    bottomBarSpecialOfferObj.SetParent(engine::Find<BottomBarController>()->bottomPawnShopButton);
}

void PawnShop::Start() {
    IAPManager& store = *IAPManager::instance;
    store.purchaseStarted.Subscribe(this, [this] { fullScreenPurchaseBlocker.SetEnabled(true); });
    store.purchasingStateChanged.Subscribe(this,
                                           [this] { fullScreenPurchaseBlocker.SetEnabled(false); });

    Inventory& wallet = *engine::Find<Inventory>();
    wallet.CardPackPurchased.Subscribe(this, &PawnShop::ClosePawnShop);
    wallet.RandomCardDrawn.Subscribe(this, &PawnShop::ShowDrawnCard);
    wallet.CardPackSettled.Subscribe(this, &PawnShop::DisableLoadingPanels);
    PlayFabController::PFC->InventoryRetrieved.Subscribe(this, [this] {
        // Inventory reads also arrive while the shop is closed, possibly before it was first
        // enabled, when the shelves have no tiles yet.
        if (pawnShopWindow.IsActive()) {
            SetTimeTravels();
            SetRandomBuildingCardPacks();
        }
    });

    StartRoutine(SetLocalPriceRoutine());
    // Every second, so that an expired pass is switched off and the time left counts down while
    // the shop is open.
    Every(1, [this] { RefreshPasses(); });
}

void PawnShop::Update() {
    ManagerSpecialOfferCTA();
}

// Decides which sign the shop button carries. A free chest's popup holds the others back, then a
// special offer comes before the free carousel. The order of the steps matters: with an offer and
// a free carousel both waiting, the first step raises the offer's sign, and the second sees it and
// keeps `pawnShopCTA` off.
void PawnShop::ManagerSpecialOfferCTA() {
    const bool chestCalls = engine::Find<FreeChests>()->freeChestPopUp.IsActiveSelf();
    if (firstOpenSpecial && !chestCalls && !engine::Find<OfferHandler>()->ActiveOffers.empty()) {
        bottomBarSpecialOfferObj.SetActive(true);
    }
    engine::Find<BottomBarController>()->pawnShopCTA.SetActive(
        carouselFreeAvailable && !chestCalls && !bottomBarSpecialOfferObj.IsActiveSelf());
}

void PawnShop::RefreshPasses() {
    // An inventory read only ever switches a pass on.
    PlayFabController& gateway = *PlayFabController::PFC;
    // A default date counts as lasting, so a pass without a known expiry is not switched off here.
    // An expiry equal to the current time is already over.
    const auto lasts = [](engine::DateTime expiry) {
        return expiry == engine::DateTime{} || GameHandler::GH->timeNowUTC < expiry;
    };
    // With `&=` a flag can go off but not on. This also runs while the shop is closed, since the
    // flags belong to the gateway and not to this window.
    gateway.divozodIdorIsActive &= lasts(gateway.divozodIdorExpiry);
    gateway.raroRozoZeduIsActive &= lasts(gateway.raroRozoZeduExpiration);
    if (pawnShopWindow.IsActive()) {
        pass.Refresh(GameHandler::GH->PlayerSave->PlayerLevel >= PassListing::passLevel);
    }
}

void PawnShop::OpenPawnShop(bool isCollect) {
    SetPawnShopOnOpen(isCollect);
    if (!isCollect) {
        // Opening the shop with an offer active clears the flag, and `&=` cannot set it again, so
        // the sign does not return by itself. With no offer active the flag keeps its value for a
        // later one. Opening to collect a chest leaves both the flag and the sign alone.
        firstOpenSpecial &= engine::Find<OfferHandler>()->ActiveOffers.empty();
        bottomBarSpecialOfferObj.SetActive(false);
    }
}

void PawnShop::OpenFromBottomBar() {
    // A waiting free chest makes the page open at the chests, unless the special offer's sign is
    // up. In that case this is an ordinary opening, which takes the sign down.
    OpenPawnShop(engine::Find<FreeChests>()->freeChestPopUp.IsActiveSelf() &&
                 !bottomBarSpecialOfferObj.IsActiveSelf());
}

void PawnShop::OpenAndHighlightCash() {
    OpenPawnShop(false);
    // Must follow OpenPawnShop, which sets a scroll position of its own.
    pawnshopScrollRect.ScrollTo(cashShelf);
    cashShelf.Highlight();
}

void PawnShop::OpenAndHighlightTimeTravel() {
    if (!GameHandler::GH->IsScreenOccupied) {
        OpenPawnShop(false);
        pawnshopScrollRect.ScrollTo(timeTravelShelf);
        timeTravelShelf.Highlight();
    }
}

void PawnShop::OpenPawnShopFromResearch() {
    if (!GameHandler::GH->IsScreenOccupied) {
        engine::Find<ResearchController>()->Hide();
        GameHandler::GH->IsScreenOccupied = true;
        // ClosePawnShop takes this flag back and shows the research screen again.
        // SetPawnShopOnOpen is called directly here, so the special offer's sign stays as it is.
        openedFromResearch = true;
        SetPawnShopOnOpen(false);
    }
}

void PawnShop::OpenPawnShopFromInvestments() {
    SetPawnShopOnOpen(false);
    // Opened after the shop, so the player finds the shop behind the panel. ClosePawnShop closes
    // both.
    pass.OpenDivozodIdor();
    GameHandler::GH->IsScreenOccupied = true;
}

void PawnShop::SetPawnShopOnOpen(bool isCollect) {
    PlayFabController& gateway = *PlayFabController::PFC;
    UIHandler::UIH->MainCanvasToggle(false);
    PawnshopOpened.Raise();
    engine::Find<Inventory>()->GetItemPrices();
    engine::Find<Inventory>()->RefreshInventory(false);
    gateway.GetPlayerReadOnlyData();

    // Comes before RefreshShelves, because the first enabling is what stocks the fixed shelves.
    pawnShopWindow.SetEnabled(true);
    pawnShopWindow.SetActive(true);
    // A blocker still up from an earlier purchase would cover the page.
    fullScreenPurchaseBlocker.SetEnabled(false);
    AudioPlayer::menuOpenFX();
    gateway.WindowOpenedEvent("Pawnshop");
    RefreshShelves();
    pass.Refresh(GameHandler::GH->PlayerSave->PlayerLevel >= PassListing::passLevel);
    if (isCollect) {
        pawnshopScrollRect.ScrollTo(engine::Find<FreeChests>()->section);
    } else {
        pawnshopScrollRect.ScrollTo(0.f);
    }
    carouselHandler.FadeIn();
}

void PawnShop::ClosePawnShop() {
    // A purchase may end while some other window has the screen.
    if (!pawnShopWindow.IsActiveSelf()) {
        return;
    }
    UIHandler::UIH->MainCanvasToggle(true);
    AudioPlayer::menuCloseFX();
    // The popups are windows of their own, so each is closed here; otherwise one could stay open
    // over the main screen.
    confirmation.ClosePurchaseConfirm();
    cardOddsWindow.CloseCardOdds();
    timeTravelUsePanel.SetEnabled(false);
    pass.CloseDivozodIdor();
    DisableLoadingPanels();
    pawnShopWindow.SetEnabled(false);
    pawnShopWindow.SetActive(false);
    GameHandler::GH->IsScreenOccupied = false;
    // Reset as it is read, so that closing the shop after an ordinary visit does not bring up the
    // research screen.
    if (std::exchange(openedFromResearch, false)) {
        engine::Find<ResearchController>()->Show();
    }
}

void PawnShop::OpenBlueprintsChestInfo() {
    AudioPlayer::menuOpenFX();
    blueprintsChestInfo.SetEnabled(true);
}

void PawnShop::CloseBlueprintsChestInfo() {
    AudioPlayer::menuCloseFX();
    blueprintsChestInfo.SetEnabled(false);
}

// Counts the confirmation, the card odds and the time travel panel. The information panels of the
// pass and the blueprints chest do not count.
bool PawnShop::IsPopupOpen() const {
    return confirmation.IsEnabled() || cardOddsWindow.IsEnabled() || timeTravelUsePanel.IsEnabled();
}

} // namespace game
