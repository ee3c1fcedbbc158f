#include "game/event/core/EventWelcomeBack.h"

#include "game/backend/PlayFabController.h"
#include "game/core/MoneyFormat.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventFormulas.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventLook.h"
#include "platform/Localization.h"

#include <cmath>

namespace game {

EventWelcomeBack::EventWelcomeBack() : Window("core/WelcomeBack", ui::Layer::Popup) {
    SetTrait("caption", std::string("Event Earned While Away"));
    continueButton.Clicked.Subscribe(this, [this] { SetEnabled(false); });
    SetCloseButton(continueButton);
}

void EventWelcomeBack::Open(double secondsAway) {
    const EventGameHandler& root = *EventGameHandler::eGameHandler;
    const bool pass = PlayFabController::PFC->divozodIdorIsActive;
    const double cap = EventFormulas::CatchUpCap(pass);
    const std::string gone = EventFormulas::TimeLeftText(static_cast<float>(secondsAway), true);
    descriptionText.SetText(
        secondsAway < cap ? platform::Translate("Event Earned Offline", {{"time", gone}})
                          : platform::Translate("Event Offline Capped",
                                                {{"time", gone}, {"cap", pass ? "8h" : "4h"}}));
    std::string earned = "<sprite=8>" + MoneyFormat::FormatNumber(std::floor(root.wbWorkers));
    for (const EventBuilding& building : EventBuildings()) {
        const double amount = root.wbResources[static_cast<size_t>(building.index)];
        if (amount > 0) {
            earned += "  " + EventLook::ResourceSprite(building.index) +
                      MoneyFormat::FormatNumber(std::floor(amount));
        }
    }
    workersText.SetText(earned);
    SetEnabled(true);
}

} // namespace game
