#pragma once

#include "game/core/RewardModels.h"
#include "game/shop/offers/OfferCard.h"
#include "platform/backend/BackendRecords.h"

namespace game {

/// The low or high card of a tagged offer. It works its lines out from the item's bundle and keeps
/// its countdown in the static store, under keys that begin with its name.
class Offer : public OfferCard {
public:
    struct Terms {
        platform::CatalogItem thisCatalogItem;
        /// "low", "high", "other1" or "other2".
        std::string lowHigh;
        /// The figure that the last two show.
        std::string value;
        bool isLastChance = false;
    };

    explicit Offer(Terms terms);

protected:
    void Start() override;
    void Update() override;

private:
    void InstantiateRewards();
    void TimeLeft();

    Terms terms;
    std::vector<DisplayRewardModel> rewardsList;
    bool priceSet = false;
};

} // namespace game
