/*
 * Mirrors the shared store's current sheet: SheetChanged runs Refresh, which shows the product or,
 * when there is none, hides the window.
 */
#include "game/shop/StoreSheet.h"

#include "engine/World.h"
#include "platform/Store.h"

namespace game {

StoreSheet::StoreSheet() : Window("shop/StoreSheet", ui::Layer::System) {
    auto& store = engine::Shared<platform::Store>();
    store.SheetChanged.Subscribe(this, &StoreSheet::Refresh);
    // Neither handler hides the window itself; that waits until Refresh finds no product.
    payButton.Clicked.Subscribe(this, [&store] { store.Pay(); });
    AddCloseButton([&store] { store.Cancel(); });
}

void StoreSheet::Refresh() {
    const platform::Product* product = engine::Shared<platform::Store>().SheetProduct();
    SetEnabled(product != nullptr);
    if (product) {
        productText.SetText(product->title);
        priceText.SetText(product->PriceText());
    }
}

} // namespace game
