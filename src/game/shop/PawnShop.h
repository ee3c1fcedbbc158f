#pragma once

#include "engine/ui/Window.h"

namespace platform {
struct ItemInstance;
} // namespace platform

namespace game {

class CardOddsWindow;
class CarouselHandler;
class DiamondShelf;
class ManagerShopSection;
class PassListing;
class PurchaseConfirm;
class Shelf;
class TimeTravelUsePanel;
class ShopTile;
struct DiamondPurchase;

/// The game's store window: one scrolling list of what is sold for diamonds and for real money.
/// The list is inactive while the shop is closed.
class PawnShop : public engine::Component {
public:
    PawnShop();

    // --- Opening and closing ---
    /// `isCollect` opens at the far end, where the diamond packs and the free chests are.
    void OpenPawnShop(bool isCollect);
    /// Leads to whatever the button's badge is calling the player to.
    void OpenFromBottomBar();
    void OpenAtDiamonds() { OpenPawnShop(true); }
    void OpenAndHighlightCash();
    /// These two do nothing while the screen is occupied.
    void OpenAndHighlightTimeTravel();
    void OpenPawnShopFromResearch();
    /// Opens at the pass's information.
    void OpenPawnShopFromInvestments();
    void ClosePawnShop();
    engine::Event PawnshopOpened;

    /// What a blueprints chest holds. No tile sells that chest at present.
    void OpenBlueprintsChestInfo();
    void CloseBlueprintsChestInfo();

    // --- For the offers and the carousel ---
    ui::Window& pawnShopWindow =
        Add<ui::Window>("PawnShopWindow", "shop/PawnShop", ui::Layer::Screen);
    /// Takes all taps on the shop while a purchase is under way.
    ui::Window& fullScreenPurchaseBlocker =
        Add<ui::Window>("PurchaseBlocker", "shop/PurchaseBlocker", ui::Layer::TopBar);
    ui::ScrollView& pawnshopScrollRect = pawnShopWindow.Add<ui::ScrollView>("shelves");
    PassListing& pass;
    /// Holds the offer cards.
    engine::Node& offerCards;
    CarouselHandler& carouselHandler;

    /// Opens the confirmation, unless another pop-up of the shop is open. `spinner` shows until
    /// the purchase has returned or is cancelled.
    void AskToBuy(DiamondPurchase purchase, engine::Node* spinner = nullptr);
    /// A free item of the carousel waits to be taken.
    bool carouselFreeAvailable = false;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    // --- The window (PawnShop.cpp) ---
    void SetPawnShopOnOpen(bool isCollect);
    void ManagerSpecialOfferCTA();
    void RefreshPasses();
    bool IsPopupOpen() const;

    // --- What the tiles show (PawnShopShelves.cpp) ---
    void StockShelves();
    void RefreshShelves();
    void SetTimeTravels();
    void SetCashPacks();
    void SetDiamondPacks();
    void SetRandomBuildingCardPacks();
    /// Waits until the store is ready, and writes the prices in the player's currency if the
    /// shop shows by then.
    engine::Routine SetLocalPriceRoutine();
    /// Writes them once the store is ready, the first time that it is asked to.
    void SetLocalPrices();
    void DisableLoadingPanels();
    /// The catalog's price in diamonds; 0 for an item that it lacks.
    static int PriceOf(const std::string& itemId);
    static int BundleAmount(const std::string& itemId, const std::string& currency);

    // --- Buying with diamonds (PawnShopPurchases.cpp) ---
    using Bought = std::function<void(const platform::ItemInstance&)>;
    void OnChestClick(const std::string& chestId);
    void OnCashClick(size_t size);
    void OnManagerClick(const std::string& itemId, const std::string& rarity,
                        engine::Node& spinner);
    void OnTimeTravelClick(size_t kind);
    void OnTimeTravelUseConfirm();
    void OnCardPackClick(size_t pack);
    void ShowDrawnCard(const std::string& cardId);
    void CloudPurchaseWithDiamonds(const std::string& itemId, int price, Bought bought);
    void PurchaseItem(const std::string& itemId, int price, Bought bought);

    struct CashBundle {
        const char* size;
        const char* name;
        int burst;
    };
    static constexpr CashBundle cashBundles[]{
        {"low", "Stack of Cash", 10}, {"mid", "Pile of Cash", 20}, {"high", "Mega Cash", 30}};

    Shelf& chestShelf;
    ManagerShopSection& managerShelf;
    Shelf& cardShelf;
    Shelf& timeTravelShelf;
    Shelf& cashShelf;
    DiamondShelf& diamondShelf;
    std::vector<ShopTile*> chestTiles;
    std::vector<ShopTile*> cardTiles;
    std::vector<ShopTile*> timeTravelTiles;
    std::vector<ShopTile*> cashTiles;

    PurchaseConfirm& confirmation;
    CardOddsWindow& cardOddsWindow;
    TimeTravelUsePanel& timeTravelUsePanel;
    ui::Window& blueprintsChestInfo =
        Add<ui::Window>("BlueprintsChestInfo", "shop/ChestDrops", ui::Layer::Popup);

    /// On the bottom bar's button.
    ui::Text& bottomBarSpecialOfferObj = Add<ui::Text>("specialOfferBadge");
    /// The player has not yet looked at the offers in this scene.
    bool firstOpenSpecial = true;
    bool openedFromResearch = false;
    bool localPricesSet = false;
};

} // namespace game
