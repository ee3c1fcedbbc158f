/*
 * Builds one tile for each diamond pack and fills it in separate steps: `Refresh` sets amounts and
 * badges from the catalog, and `SetPrices` sets the store's prices. `packs`, `doubleBadges` and
 * `shop::diamondPacks` share one index, so their order must stay the same.
 */
#include "game/shop/DiamondShelf.h"

#include "game/backend/PlayFabController.h"
#include "game/core/MoneyFormat.h"
#include "game/shop/IAPManager.h"
#include "game/shop/ShopRules.h"

#include <fmt/format.h>

namespace game {

DiamondShelf::DiamondShelf() : Shelf("diamonds") {
    for (const char* id : shop::diamondPacks) {
        // The size is read before the tile is added, so the pictures count from 1.
        ShopTile& tile = AddTile(id, fmt::format("shop/diamonds_{}", packs.size() + 1));
        tile.buyButton.Clicked.Subscribe(this, [id] { IAPManager::instance->BuyDiamonds(id); });
        packs.push_back(&tile);
        doubleBadges.push_back(&tile.Add<ui::Text>("doubleBadge"));
    }
}

void DiamondShelf::Refresh(const std::vector<std::string>& purchasedItems) {
    for (size_t pack = 0; pack < packs.size(); ++pack) {
        const std::string id = shop::diamondPacks[pack];
        const platform::CatalogItem* item = PlayFabController::PFC->FindCatalogItem(id);
        // A pack that is not in the catalog, has no bundle or holds no "DM" shows 0.
        const int diamonds = item && item->bundle ? item->bundle->currencies.value_or("DM", 0) : 0;
        packs[pack]->quantityText.SetText("x" + MoneyFormat::FormatNumber(diamonds));
        // The badge shows the doubled total, not the extra: a pack of 80 is formatted as 160.
        doubleBadges[pack]->SetText(MoneyFormat::FormatNumber(2.0 * diamonds));
        doubleBadges[pack]->SetActive(shop::IsDoubleAvailable(id, purchasedItems));
    }
}

void DiamondShelf::SetPrices(const IAPManager& store) {
    for (ShopTile* pack : packs) {
        pack->buyButton.SetText(store.GetLocalPrice(pack->NodeName()));
    }
}

} // namespace game
