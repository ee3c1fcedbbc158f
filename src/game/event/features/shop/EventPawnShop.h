#pragma once

#include "engine/ui/Window.h"
#include "game/event/features/shop/EventShopRules.h"
#include "platform/backend/BackendRecords.h"

namespace game {

class DiamondShelf;
class PassListing;
class PurchaseConfirm;
class Shelf;
class TimeTravelUsePanel;
class ShopTile;
struct DiamondPurchase;

/// The live event's shop: the main game's shelves, confirmation and pass listing on the event's
/// catalog, wallet and save. It sells event cash bundles, chests and time travels for diamonds,
/// and diamond packs, the pass and the event's offers for real money.
class EventPawnShop : public engine::Component {
public:
    static inline engine::Instance<EventPawnShop> ePawnshop;

    EventPawnShop();

    // --- Opening and closing (EventPawnShop.cpp) ---
    /// `isCollect` opens at the far end, where the diamond packs are.
    void OpenPawnShop(bool isCollect);
    void OpenAndHighlightTimeTravel();
    void OpenAndHighlightCash();
    void ClosePawnShop();
    bool IsOpen() const;
    engine::Event PawnshopOpened;
    /// A diamond purchase came back, or its confirmation was cancelled.
    engine::Event PSPurchaseReturned;

    // --- Real money (EventPawnShopStore.cpp) ---
    /// Books a purchase that the backend validated, and presents it.
    void CompleteStorePurchase(const std::string& productId);
    /// Creates the cards of the offers that the event level has reached.
    void SpawnOffers();

    // --- Diamonds (EventPawnShopPurchases.cpp) ---
    /// Buys one item of the event's catalog; the goods arrive once, even if an answer is lost.
    void CloudPurchaseWithDiamonds(const std::string& itemId, int price);

protected:
    void OnCreate() override;
    void Start() override;

private:
    // --- The window (EventPawnShop.cpp) ---
    void StockShelves();
    void SetPawnShopOnOpen(bool isCollect);
    void LoadCatalog();
    void SetTimeTravels();
    void SetCashPacks();
    void SetChestPacks();
    engine::Routine SetLocalPriceRoutine();
    void DisableLoadingPanels();
    void OpenChestInfo(const std::string& chestId);
    bool IsPopupOpen() const;

    // --- Diamonds (EventPawnShopPurchases.cpp) ---
    void AskToBuy(DiamondPurchase purchase, engine::Node& spinner);
    void OnCashClick(size_t size);
    void OnChestClick(size_t slot);
    void OnTimeTravelClick(size_t kind);
    void OnTimeTravelUseConfirm();
    void Send(const EventShop::PendingPurchase& purchase);
    void Deliver(const EventShop::PendingPurchase& purchase, const engine::Json& result);
    /// The purchases of the save that still wait for an answer.
    std::vector<EventShop::PendingPurchase> Pending() const;
    void SetPending(const std::vector<EventShop::PendingPurchase>& pending);
    void ResendPending();

    struct TimeTravelStock {
        int hours;
        const char* itemId;
        int units = 0;
        int price = 0;
    };
    TimeTravelStock& StockOf(size_t kind);

    // --- Real money (EventPawnShopStore.cpp) ---
    void PresentPurchase(const std::string& productId);
    void CheckPurchasesPanel();

    ui::Window& pawnShopWindow =
        Add<ui::Window>("ePawnshopCanvas", "shop/PawnShop", ui::Layer::Screen);
    /// Takes all taps on the shop while a store purchase is under way.
    ui::Window& fullScreenPurchaseBlocker =
        Add<ui::Window>("ePurchaseBlocker", "shop/PurchaseBlocker", ui::Layer::TopBar);
    ui::ScrollView& mainPawnScroll = pawnShopWindow.Add<ui::ScrollView>("shelves");
    engine::Node& pawnshopScrollContent;
    PassListing& pass;
    Shelf& chestShelf;
    Shelf& timeTravelShelf;
    Shelf& cashShelf;
    DiamondShelf& diamondShelf;
    std::vector<ShopTile*> chestTiles;
    std::vector<ShopTile*> timeTravelTiles;
    std::vector<ShopTile*> cashTiles;

    PurchaseConfirm& confirmation;
    TimeTravelUsePanel& timeTravelUsePanel;
    ui::Window& chestInfoPanel =
        Add<ui::Window>("eShopChestInfo", "shop/ChestDrops", ui::Layer::Popup);
    ui::Text& chestTitleText = chestInfoPanel.Add<ui::Text>("titleText");
    ui::Image& chestIcon = chestInfoPanel.Add<ui::Image>("icon");
    ui::Text& commonDescriptionText = chestInfoPanel.Add<ui::Text>("dropsText");

    /// What the store manager presents after a validated purchase; it closes by itself once the
    /// player has taken every tile.
    ui::Window& purchasesPanel = Add<ui::Window>("ePurchases", "shop/Purchases", ui::Layer::Popup);
    engine::Node& purchasesRewardsPanel = purchasesPanel.Add("purchasesRewardsPanel");

    /// The shop's own copy of the event's catalog, whose version is the event scene's name.
    std::vector<platform::CatalogItem> eventCatalog;
    std::string catalogVersion;
    bool loadBundles = true;
    /// The bundles as last shown; a purchase buys exactly these.
    std::array<EventShop::CashBundle, 3> shownCash{};
    std::array<TimeTravelStock, 3> timeTravels{
        {{1, "timeTravel1h"}, {4, "timeTravel4h"}, {24, "timeTravel24h"}}};
    std::vector<std::string> loadedOffers;
    /// The event level for which the offers were last spawned.
    int offersLevel = 0;
    std::vector<EventShop::EventOfferData> offers;
    /// Sends that wait for another try, by receipt.
    std::vector<std::string> retrying;
};

} // namespace game
