#pragma once

#include "game/shop/Shelf.h"

#include <vector>

namespace game {

class IAPManager;

/// The diamond packs, sold for real money in the main game's shop and in the live event's: each
/// pack's diamonds from the main catalog, the badge of its doubled first purchase, and the store's
/// price. A tap buys through the store manager of the scene.
class DiamondShelf : public Shelf {
public:
    DiamondShelf();

    /// `purchasedItems` are the main save's, in which a doubled pack is bought once.
    void Refresh(const std::vector<std::string>& purchasedItems);
    void SetPrices(const IAPManager& store);

    /// Raised as the shelf comes to be shown with its shop, however the shop was opened.
    engine::Event Activated;

protected:
    void OnEnable() override { Activated.Raise(); }

private:
    std::vector<ShopTile*> packs;
    std::vector<ui::Text*> doubleBadges;
};

} // namespace game
