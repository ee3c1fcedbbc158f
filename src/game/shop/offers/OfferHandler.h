#pragma once

#include "engine/ui/Window.h"
#include "game/core/OfferRecords.h"

namespace game {

/// The special offers: bundles of the catalog that are sold for real money from some level on, for
/// a limited time. One whose time has run out is offered once more, on a screen of its own.
class OfferHandler : public engine::Component {
public:
    OfferHandler();

    bool OffersBuilt = false;
    /// The catalog ids of the offers that have had a card since the scene started.
    std::vector<std::string> ActiveOffers;

    /// Raises the offer's purchase count and returns it; null when the product is no offer.
    const MagnorClasses::SpecialOffer* CountPurchase(const std::string& productId);

    void CloseLastChance() { lastChanceScreenCanvas.SetEnabled(false); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine BuildAllOffers();
    /// Gives a card to every offer that the player may buy now.
    void LoadSpecials();
    engine::Routine HandleLastChance();
    /// Among the gateway's states, which are what the save writes; made if it is missing.
    static MagnorClasses::SpecialOfferState& StateOf(const MagnorClasses::SpecialOffer& offer);

    /// The highest level comes first once they have been looked through.
    std::vector<MagnorClasses::SpecialOffer> SpecialOffers;
    /// The offers that were found expired before they had their last chance.
    std::vector<MagnorClasses::SpecialOffer> LastChance;

    ui::Window& lastChanceScreenCanvas =
        Add<ui::Window>("LastChance", "shop/LastChance", ui::Layer::Popup);
    engine::Node& lastChanceContent = lastChanceScreenCanvas.Add("cards");
};

} // namespace game
