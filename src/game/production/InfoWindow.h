#pragma once

#include "engine/ui/Window.h"

#include <array>

namespace game {

class Business;
struct TrackKind;

/// The window of a line's super manager. It also sells the line's tiers without cards, for far
/// more cash.
class InfoWindow : public ui::Window {
public:
    InfoWindow();

    /// The line shown; set it before opening.
    engine::Handle<Business> businessScript;
    /// The line's name, under which a manager's assignment is recorded.
    std::string businessVname;
    /// The same in the player's language.
    std::string businessName;

    void OpenInfoPanel();
    void LoadAndUpdate();
    void CloseInfoPanel();

    /// Super managers are switched on and the player has one.
    static bool OffersSuperManagers();
    ui::Button& superManagerButton = Add<ui::Button>("superManagerButton");

protected:
    void Start() override;
    void Update() override;

private:
    struct Offer {
        const TrackKind& kind;
        engine::Node& panel;
        ui::Text& levelText = panel.Add<ui::Text>("levelText");
        ui::Text& totalText = panel.Add<ui::Text>("totalText");
        ui::Button& purchaseButton = panel.Add<ui::Button>("purchaseButton");
        ui::Text& costText = purchaseButton.Add<ui::Text>("costText");
    };

    Offer AddOffer(const TrackKind& kind);
    void ShowOffer(Offer& offer);
    void SetButtons();
    void SetCallToAction();
    void OnPurchase(const TrackKind& kind);
    void OnPurchased(Business& line, const TrackKind& kind, int cash);

    ui::Text& titleText = Add<ui::Text>("titleText");
    ui::Image& lineIcon = Add<ui::Image>("lineIcon");
    ui::Image& producingImage = Add<ui::Image>("producingImage");
    ui::Text& descriptionText = Add<ui::Text>("descriptionText");
    ui::Text& managerDescription = Add<ui::Text>("managerDescription");
    ui::Image& managerEffect = Add<ui::Image>("managerEffect");
    ui::Text& callToAction = Add<ui::Text>("callToAction");
    std::array<Offer, 2> offers;
    bool purchaseRuns = false;
};

} // namespace game
