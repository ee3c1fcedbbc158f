#pragma once

#include "game/event/features/shop/EventShopRules.h"
#include "game/rewards/tiles/RewardTile.h"
#include "game/shop/offers/OfferCard.h"

namespace game {

/// One line of an event purchase. On an offer card it only shows what the offer holds; in the
/// purchases panel a tap takes it, and a chest opens through the event's chest service.
class EventPurchaseReward : public RewardTile {
public:
    /// Bought and not yet taken.
    bool isActive = false;

    void onClick() override;

protected:
    void Start() override { SetReward(rarity); }
};

/// The card of one of the event's real-money offers, on the main game's offer card. It removes
/// itself once the event level has passed the offer's range or the offer has been bought.
class EventOffer : public OfferCard {
public:
    explicit EventOffer(EventShop::EventOfferData offer);

    const EventShop::EventOfferData& Data() const { return offer; }
    /// Removes the card when it is no longer to be had.
    void CheckValid();

protected:
    void Start() override;
    void Update() override;

private:
    void OnClick();

    EventShop::EventOfferData offer;
    bool priceSet = false;
};

} // namespace game
