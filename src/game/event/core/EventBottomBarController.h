#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"
#include "game/production/ProductionBoost.h"
#include "game/shop/ads/AdButtons.h"

namespace game {

/// The event's bottom bar: the production boost, the event's countdown and the way home.
class EventBottomBarController : public ui::Window {
public:
    EventBottomBarController();

    /// Saves and starts the main game afresh.
    void LoadHome();
    /// The question before leaving, with the time the event has left.
    void OpenReturnHome();
    void CloseReturnHome();

    ui::Button& boostButton = Add<ui::Button>("boostButton");
    ui::Text& boostCTA = boostButton.Add<ui::Text>("boostCTA", "!");
    ui::Text& boostActiveText = boostButton.Add<ui::Text>("boostActiveText", "x2");

protected:
    void Update() override;

private:
    ui::Button& homeButton = Add<ui::Button>("homeButton");
    ui::Text& timeLeftText = Add<ui::Text>("timeLeftText");
    ui::Text& eventNameText = Add<ui::Text>("eventNameText");
    ui::Window& returnHome =
        Add<ui::Window>("returnHomeCanvas", "event/EventReturnHome", ui::Layer::Popup);
    ui::Text& eventEndsText = returnHome.Add<ui::Text>("eventEndsText");
    ui::Button& leaveButton = returnHome.Add<ui::Button>("leaveButton");
    int shownSeconds = -1;
};

/// The main game's boost on the event save. It differs in that a pass hides the call to action
/// but leaves `ProductionBoost` to the boost time alone (the lines ask for the shop's pass
/// themselves).
ProductionBoost::Host EventProductionBoost();

/// The main game's boost video on the event's own placement, reported with the event's level. It
/// differs in that a watched video counts into the event save.
class EventProductionAdsButton : public ProductionAdsButton {
public:
    explicit EventProductionAdsButton(ui::Button& button)
        : ProductionAdsButton(button, "EventProductionBoost", "eventProductionBoost") {}

protected:
    int ReportedLevel() const override;
    void OnCompleted() override;
    /// Closes the boost panel and loads no other video.
    void OnLoadFailed() override;
};

} // namespace game
