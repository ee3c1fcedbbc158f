#pragma once

#include "game/core/CarouselModels.h"
#include "game/shop/Shelf.h"

namespace game {

class CarouselHandler;

/// One tile of the carousel. A free item is claimed by a tap; any other asks for confirmation.
class CarouselItem : public ShopTile {
public:
    CarouselItem(CarouselHandler& carousel, CarouselItemModel model);

    const CarouselItemModel& Model() const { return thisModel; }
    bool IsFree() const { return thisModel.carouselType == "free"; }
    /// 0 for what is not a factory good.
    int GetFactoryGoodId() const;

    /// Final for the tile.
    void MarkPurchased();

private:
    void OnClick();

    CarouselHandler& carousel;
    CarouselItemModel thisModel;
    std::string itemDisplayName;

    ui::Text& discountText = Add<ui::Text>("discountText");
    /// Calls the player to an item that costs nothing.
    ui::Text& CTA = Add<ui::Text>("CTA", "!");
    ui::Image& purchasedCheck = Add<ui::Image>("purchasedCheck", "icons/check");
};

} // namespace game
