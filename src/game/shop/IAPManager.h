#pragma once

#include "engine/ui/Window.h"
#include "game/core/RewardModels.h"

#include <functional>
#include <set>

namespace platform {
struct Transaction;
}

namespace game {

/// Purchases with real money. It builds the store's product list from the catalog, has the backend
/// validate each receipt and presents what was bought. Only the backend grants anything.
class IAPManager : public engine::Component {
public:
    static inline engine::Instance<IAPManager> instance;

    /// What differs between the scenes that sell for real money: the main game records, presents
    /// and reads its wallet itself; the live event hands in its own save, shop and wallet.
    struct Host {
        /// A purchase from an earlier run waits until the scene can present it.
        std::function<bool()> ready;
        /// The products bought with real money, for the doubled packs that sell once.
        std::function<const std::vector<std::string>&()> purchasedItems;
        /// Books a validated purchase and presents it.
        std::function<void(const std::string& productId)> completed;
        std::function<void()> readWallet;
    };
    /// No host is the main game.
    explicit IAPManager(Host host = {});

    // --- The store ---
    bool Initialized = false;
    bool InitializationFailed = false;
    /// "LOADING" while the store has no price for it.
    std::string GetLocalPrice(const std::string& productId) const;
    /// Whether `GetLocalPrice` would give the product's price, without writing it.
    bool HasLocalPrice(const std::string& productId) const;
    bool IsAvailableToPurchase(const std::string& productId) const;

    // --- Buying ---
    void BuyProductID(const std::string& productId);
    /// Buys the pack's doubled variant for as long as that is to be had.
    void BuyDiamonds(const std::string& packId);
    void BuyDivozodIdor() { BuyProductID("divozodidor"); }
    void BuyRaroRozoZedu() { BuyProductID("rarorozozedu"); }
    /// For a product that is no special offer: `rewards` are what its presentation shows.
    void BuyNewOffer(std::vector<DisplayRewardModel> rewards, const std::string& packTitle,
                     bool lastChance);

    /// The store's purchase sheet has opened.
    engine::Event purchaseStarted;
    /// A purchase has failed, ended or been presented.
    engine::Event purchasingStateChanged;

    /// Covers everything while the player waits for the backend.
    ui::Window& processingPurchaseBlocker =
        Add<ui::Window>("Processing", "shop/Processing", ui::Layer::System);

    void OpenDivozodIdorPurchaseComplete();
    void CloseDivozodIdorPurchaseComplete() { DivozodIdorPurchaseComplete.SetEnabled(false); }

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    using Lines = std::vector<DisplayRewardModel>;

    // --- The store (IAPManager.cpp) ---
    void RefreshIAPItems();
    void InitializePurchasing();
    engine::Routine AttemptToReinitialize();
    void OnInitializeFailed(const std::string& reason);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    engine::Routine ProcessPurchase(platform::Transaction transaction);
    void Validate(const platform::Transaction& transaction);
    void CompletePurchase(const std::string& productId);

    // --- The presentation (IAPManagerPresentation.cpp) ---
    engine::Routine PresentPurchases(std::string productId);
    /// Shows again what an earlier run left untaken, and draws the cards that it never drew.
    engine::Routine RebuildUnclaimedPurchases();
    /// Has the server draw the cards for the placeholders among `lines`, then drops the tiles.
    engine::Routine PresentGoods(Lines lines);
    void GetRandomCards(const Lines& placeholders);
    engine::Routine LoadPurchases(Lines lines);

    ui::Window& purchasesPanel = Add<ui::Window>("Purchases", "shop/Purchases", ui::Layer::Popup);
    engine::Node& purchasesRewardsPanel = purchasesPanel.Add("purchasesRewardsPanel");
    ui::Window& DivozodIdorPurchaseComplete =
        Add<ui::Window>("PassComplete", "shop/PassComplete", ui::Layer::Popup);

    Host host;
    /// The transactions that are on their way to the backend.
    std::set<std::string> validating;
    /// What `BuyNewOffer` was handed, and for which product.
    Lines rewardsList;
    std::string rewardsProductId;
    Lines RandomCardResult;
    bool IsWaitingForServer = false;
    bool presentingPurchases = false;
    bool purchasesDropping = false;
    bool isLastChance = false;
};

} // namespace game
