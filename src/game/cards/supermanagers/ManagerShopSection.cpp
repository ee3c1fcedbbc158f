/*
 * Fills a shelf with one tile for each entry of `offers`, and writes the tile's buy button and
 * spinner back into the entry so that the shop can reach them. The section stays inactive until it
 * is switched on from outside.
 */
#include "game/cards/supermanagers/ManagerShopSection.h"

#include "game/core/ResourceRef.h"

namespace game {

ManagerShopSection::ManagerShopSection() {
    SetView("cards/ManagerShopSection");
    SetActive(false);
    engine::Node& shelf = Add("managerOffers");
    for (Offer& offer : offers) {
        engine::Node& tile = shelf.Add(offer.itemId);
        tile.SetTrait("rarity", offer.rarity);
        tile.Add<ui::Image>("icon", ResourceRef::IconOf(offer.itemId));
        offer.buyButton = &tile.Add<ui::Button>("buyButton");
        offer.loading = &tile.Add<ui::Image>("loading");
        offer.loading->SetActive(false);
    }
}

} // namespace game
