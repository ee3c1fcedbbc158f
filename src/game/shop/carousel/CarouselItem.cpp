/*
 * Builds one tile of the carousel from its model and starts its purchase. The constructor sets
 * name, icon, price and marks once; later changes come through MarkPurchased or by the handler
 * replacing the tile. A click goes back to the handler, directly for a free item and through the
 * shop's confirmation for a priced one, and does nothing while the handler's isPurchasing flag is
 * set.
 */
#include "game/shop/carousel/CarouselItem.h"

#include "game/backend/PlayFabController.h"
#include "game/cards/CardTexts.h"
#include "game/core/Cards.h"
#include "game/core/LocalName.h"
#include "game/factory/FactoryTables.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shop/PawnShop.h"
#include "game/shop/PurchaseConfirm.h"
#include "game/shop/ShopRules.h"
#include "game/shop/carousel/CarouselHandler.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::pair<std::string_view, const char*> timeTravelNames[]{{"timeTravel15m", "15 Min"},
                                                                     {"timeTravel1h", "1 Hour"},
                                                                     {"timeTravel4h", "4 Hour"},
                                                                     {"timeTravel24h", "1 Day"}};

} // namespace

CarouselItem::CarouselItem(CarouselHandler& carousel, CarouselItemModel model)
    : carousel(carousel), thisModel(std::move(model)) {
    const std::string& id = thisModel.itemId;
    // The currencies are no catalog items.
    const platform::CatalogItem* item = PlayFabController::PFC->FindCatalogItem(id);
    // Stays untranslated, since GetFactoryGoodId compares it with the names in the goods table; it
    // is translated where it is shown.
    itemDisplayName = item ? item->displayName : LootChest::GetRewardName(id);
    for (const auto& [timeTravel, name] : timeTravelNames) {
        if (id == timeTravel) {
            nameText.SetText(LocalName(name));
        }
    }
    icon.SetSprite(shop::IconOf(id));
    quantityText.SetText(QuantityText(thisModel.quantity));
    SetTrait("rarity", IsFree() ? "common" : thisModel.rarity);
    SetTrait("badge", EffectBadge(id));
    SetTrait("free", engine::Trait(IsFree()));
    buyButton.SetText(IsFree() ? ScriptLocalization::FREE() : shop::DiamondPrice(thisModel.price));
    buyButton.Clicked.Subscribe(this, &CarouselItem::OnClick);
    discountText.SetText(fmt::format("-{}%", thisModel.discountPercent));
    discountText.SetActive(thisModel.carouselType == "discount");
    // Goes by the price, whereas IsFree goes by the type, so an item of another type at price 0
    // also gets the mark.
    CTA.SetActive(thisModel.price == 0);
    purchasedCheck.SetActive(false);
    // Comes last, since it hides parts that the lines above may have shown.
    if (thisModel.purchased) {
        MarkPurchased();
    }
}

int CarouselItem::GetFactoryGoodId() const {
    const auto& goods = factoryGoods->GoodsInfos;
    const auto good = std::ranges::find(goods, itemDisplayName, &FactoryGoods::Name);
    return good == goods.end() ? 0 : good->ID;
}

void CarouselItem::MarkPurchased() {
    thisModel.purchased = true;
    purchasedCheck.SetActive(true);
    // The list's type is spelled out because the parts are pointers to different widget classes,
    // from which no common type would be deduced.
    for (engine::Node* part :
         std::initializer_list<engine::Node*>{&buyButton, &discountText, &CTA, &loading}) {
        part->SetActive(false);
    }
}

void CarouselItem::OnClick() {
    if (carousel.isPurchasing) {
        return;
    }
    if (IsFree()) {
        carousel.PurchaseCarouselItem(*this);
        AudioPlayer::PurchaseFX();
        return;
    }
    // The strip may turn over while the confirmation is open.
    const CardInfo* card = FindCard(thisModel.itemId);
    engine::Find<PawnShop>()->AskToBuy(
        {thisModel.itemId, thisModel.price,
         card ? CardTexts::ShownName(*card, itemDisplayName) : LocalName(itemDisplayName),
         quantityText.GetText(), icon.Sprite(), [tile = engine::Handle<CarouselItem>(this)] {
             if (tile) {
                 tile->carousel.PurchaseCarouselItem(*tile);
             }
         }});
}

} // namespace game
