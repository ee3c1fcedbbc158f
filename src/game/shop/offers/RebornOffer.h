#pragma once

#include "game/core/OfferRecords.h"
#include "game/shop/offers/OfferCard.h"

namespace game {

/// The card of one special offer. The offer's time begins when its card is first shown, and only a
/// card that starts finds it over: one that is on screen stays.
class RebornOffer : public OfferCard {
public:
    /// `state` must outlive the card.
    RebornOffer(MagnorClasses::SpecialOffer offer, MagnorClasses::SpecialOfferState& state,
                bool isLastChance);

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;

private:
    void SetOffer();
    engine::Routine SetPrice();
    void CheckValid();
    void OnClick() const;

    MagnorClasses::SpecialOffer Offer;
    MagnorClasses::SpecialOfferState& OfferState;
    bool isLastChance;
    double timeleft = 0;
    int shownSeconds = -1;
};

} // namespace game
