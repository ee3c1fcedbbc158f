/*
 * Fills the shelves with tiles and keeps their prices, amounts and spinners up to date.
 * StockShelves creates the tiles and remembers them in vectors whose order matches the tables they
 * came from; RefreshShelves can then run repeatedly, taking prices from the catalog and units,
 * diamonds and level from the player's state. Prices in real money take a separate path:
 * SetLocalPrices writes them once, after the store has initialised. DisableLoadingPanels hides the
 * spinners when a purchase has returned.
 */
#include "game/backend/PlayFabController.h"
#include "game/cards/supermanagers/ManagerShopSection.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/core/PlayerSave.h"
#include "game/rewards/ChestInfo.h"
#include "game/rewards/RewardLook.h"
#include "game/shop/CardOddsWindow.h"
#include "game/shop/DiamondShelf.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PassListing.h"
#include "game/shop/PawnShop.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShopRules.h"

#include <fmt/format.h>

#include <utility>

namespace game {
namespace {

// These ids double as node names, by which RefreshShelves looks up the prices.
constexpr const char* chestsOnSale[]{"epic_chest", "legendary_chest", "diamond_chest"};
// The order must match Inventory's timeTravels, since a tile's index is used for both: tile 1, "4
// Hours", shows and sells timeTravels.at(1).
constexpr const char* timeTravelsOnSale[][2]{
    {"timeTravel1h", "1 Hour"}, {"timeTravel4h", "4 Hours"}, {"timeTravel24h", "1 Day"}};

} // namespace

// Adds tiles without clearing earlier ones, so a second call would stock everything twice.
void PawnShop::StockShelves() {
    const auto stock = [this](Shelf& shelf, std::vector<ShopTile*>& tiles, const std::string& name,
                              const std::string& picture,
                              std::function<void()> onClick) -> ShopTile& {
        // The vectors hold pointers, so the returned reference stays good when a vector grows.
        return *tiles.emplace_back(&shelf.AddTile(name, picture, std::move(onClick)));
    };

    for (const char* id : chestsOnSale) {
        ShopTile& tile =
            stock(chestShelf, chestTiles, id, shop::IconOf(id), [this, id] { OnChestClick(id); });
        tile.nameText.SetText(ChestName(id));
        tile.Add<ui::Button>("infoButton").Clicked.Subscribe(this, [id] {
            engine::Find<ChestInfo>()->OpenChestInfo(id);
        });
    }
    for (size_t i = 0; i < std::size(shop::cardPacks); ++i) {
        const char* id = shop::cardPacks[i].itemId;
        ShopTile& tile =
            stock(cardShelf, cardTiles, id, shop::IconOf(id), [this, i] { OnCardPackClick(i); });
        tile.SetTrait("term", "Building Upgrade");
        tile.quantityText.SetText(QuantityText(shop::cardPacks[i].cards));
    }
    cardShelf.Add<ui::Button>("oddsButton").Clicked.Subscribe(this, [this] {
        if (!IsPopupOpen()) {
            cardOddsWindow.OpenCardOdds();
        }
    });
    for (size_t i = 0; i < std::size(timeTravelsOnSale); ++i) {
        const auto [id, term] = timeTravelsOnSale[i];
        stock(timeTravelShelf, timeTravelTiles, id, shop::IconOf(id), [this, i] {
            OnTimeTravelClick(i);
        }).SetTrait("term", term);
    }
    for (size_t i = 0; i < std::size(cashBundles); ++i) {
        const std::string size = cashBundles[i].size;
        // Level 1 will do here because IconOf looks at the prefix and the size and ignores the
        // tier: "cashbundle_lvl5low" gives "shop/cash_1". The node is named "lowCash", not after a
        // catalog item, so SetCashPacks has to work out the id itself.
        stock(cashShelf, cashTiles, size + "Cash", shop::IconOf(shop::GetCashBundleId(1, size)),
              [this, i] { OnCashClick(i); })
            .nameText.SetText(LocalName(cashBundles[i].name));
    }
}

void PawnShop::RefreshShelves() {
    for (ShopTile* tile : chestTiles) {
        tile->buyButton.SetText(shop::DiamondPrice(PriceOf(tile->NodeName())));
    }
    for (const ManagerShopSection::Offer& offer : managerShelf.offers) {
        offer.buyButton->SetText(shop::DiamondPrice(PriceOf(offer.itemId)));
    }
    SetRandomBuildingCardPacks();
    SetTimeTravels();
    SetCashPacks();
    SetDiamondPacks();
}

/// A pack sells without a confirmation, so its own button says whether it can be afforded.
void PawnShop::SetRandomBuildingCardPacks() {
    for (ShopTile* tile : cardTiles) {
        const int price = PriceOf(tile->NodeName());
        tile->buyButton.SetText(shop::DiamondPrice(price));
        // Holding exactly the price is enough: 120 diamonds buy a pack that costs 120.
        tile->buyButton.SetInteractable(engine::Find<Inventory>()->Diamonds.Get() >= price);
        tile->loading.SetActive(false);
    }
}

void PawnShop::SetTimeTravels() {
    for (size_t i = 0; i < timeTravelTiles.size(); ++i) {
        const TimeTravelStock& stock = engine::Find<Inventory>()->timeTravels.at(i);
        ShopTile& tile = *timeTravelTiles[i];
        tile.quantityText.SetText(fmt::format("x{}", stock.units));
        // With units in hand the button uses one; with none it sells, the same split as in
        // OnTimeTravelClick.
        tile.buyButton.SetText(stock.units > 0 ? LocalName("Use")
                                               : fmt::format("<sprite=1>{}", stock.price));
        tile.SetTrait("owned", engine::Trait(stock.units > 0));
        tile.loading.SetActive(false);
    }
}

void PawnShop::SetCashPacks() {
    for (size_t i = 0; i < cashTiles.size(); ++i) {
        // The tier moves with the player's level, so reaching level 10 changes the bundles from
        // lvl5 to lvl10 at the next refresh.
        const std::string id =
            shop::GetCashBundleId(GameHandler::GH->PlayerSave->PlayerLevel, cashBundles[i].size);
        cashTiles[i]->quantityText.SetText(MoneyFormat::FormatNumber(BundleAmount(id, "CS")));
        cashTiles[i]->buyButton.SetText(shop::DiamondPrice(PriceOf(id)));
    }
}

void PawnShop::SetDiamondPacks() {
    diamondShelf.Refresh(GameHandler::GH->PlayerSave->PurchasedItems);
}

engine::Routine PawnShop::SetLocalPriceRoutine() {
    const IAPManager& store = *IAPManager::instance;
    while (!store.Initialized) {
        co_await engine::NextFrame{};
    }
    // If the shelf is inactive by now, nothing is written and localPricesSet is left alone, so a
    // later call to SetLocalPrices can still do it.
    if (diamondShelf.IsActive()) {
        SetLocalPrices();
    }
}

void PawnShop::SetLocalPrices() {
    // Prices in the player's currency are dear to write, the first of them most, so they wait
    // until the shop is first shown rather than being written while the game starts.
    const IAPManager& store = *IAPManager::instance;
    // The order of the tests matters: while the store is not ready, the exchange is not reached
    // and the one chance to write is not used up.
    if (!store.Initialized || std::exchange(localPricesSet, true)) {
        return;
    }
    diamondShelf.SetPrices(store);
    pass.SetPrice(store.GetLocalPrice("divozodidor"));
}

// PurchaseItem does not know which tile was tapped, so the spinners of all the tiles and manager
// offers are hidden.
void PawnShop::DisableLoadingPanels() {
    for (const auto* tiles : {&chestTiles, &cardTiles, &timeTravelTiles, &cashTiles}) {
        for (ShopTile* tile : *tiles) {
            tile->loading.SetActive(false);
        }
    }
    for (const ManagerShopSection::Offer& offer : managerShelf.offers) {
        offer.loading->SetActive(false);
    }
}

int PawnShop::PriceOf(const std::string& itemId) {
    const platform::CatalogItem* item = PlayFabController::PFC->FindCatalogItem(itemId);
    return item ? item->Price("DM").value_or(0) : 0;
}

int PawnShop::BundleAmount(const std::string& itemId, const std::string& currency) {
    const platform::CatalogItem* item = PlayFabController::PFC->FindCatalogItem(itemId);
    // Gives 0 for a missing item, for an item that is no bundle and for a bundle without that
    // currency.
    return item && item->bundle ? item->bundle->currencies.value_or(currency, 0) : 0;
}

} // namespace game
