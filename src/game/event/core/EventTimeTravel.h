#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

#include <array>

namespace game {

/// The event's time travels, which the event's shop sells and hands over for use: bought with
/// diamonds from the event's catalog when none is held, used up on the server, and then a jump of
/// every open building's lines and of the workers. The result is shown in the main game's view.
class EventTimeTravel : public engine::Component {
public:
    EventTimeTravel();

    /// Buys one when none is held, then uses it.
    void OnTimeTravel(int hours);
    /// Moves the business on; only after the server has used the item up.
    void TimeTravelGo(double seconds);
    /// With the seconds jumped; the trains on their way count them too.
    engine::EventOf<double> OnTimeTravelled;

protected:
    void Start() override;

private:
    struct Offer {
        int hours;
        std::string itemId;
        /// The term of its length.
        std::string label;
        int price = 0;
        int units = 0;
        std::optional<std::string> instanceId;
    };

    void ReadStock();
    void Use(int hours);
    Offer& OfferOf(int hours);

    ui::Window& result =
        Add<ui::Window>("timeTravelActiveCanvas", "production/TimeTravel", ui::Layer::Popup);
    ui::Image& travelling = result.Add<ui::Image>("travelling");
    engine::Node& resultGroup = result.Add("result");
    ui::Text& descriptionText = resultGroup.Add<ui::Text>("descriptionText");
    ui::Text& newWorkersText = resultGroup.Add<ui::Text>("newWorkersText");
    ui::Text& advisorText = resultGroup.Add<ui::Text>("advisorText");
    ui::Button& confirmButton = resultGroup.Add<ui::Button>("confirmButton");
    std::array<Offer, 3> offers{{{1, "timeTravel1h", "1 Hour"},
                                 {4, "timeTravel4h", "4 Hours"},
                                 {24, "timeTravel24h", "1 Day"}}};
    bool busy = false;
};

} // namespace game
