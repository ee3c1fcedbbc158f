/*
 * Reports the time away and the earnings of the catch-up in a pop-up. Open writes the texts from
 * the amounts the game handler holds, starts the slider's tween and sets the goal for the counter,
 * which Update then raises step by step. The catch-up must have filled those amounts before Open
 * is called.
 */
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
namespace {

constexpr float fillSeconds = 1.5F;
constexpr double countSteps = 50;
constexpr double secondsPerHour = 3600;

} // namespace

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
    // The hours in the text are chosen here, apart from the cap that CatchUpCap returns, so the
    // two have to be changed together.
    const std::string capHours = platform::TranslateCount("Event Cap Hours", pass ? 8 : 4);
    descriptionText.SetText(
        secondsAway < cap
            ? platform::Translate("Event Earned Offline", {{"time", gone}})
            : platform::Translate("Event Offline Capped", {{"time", gone}, {"cap", capHours}}));
    std::string earned = "<sprite=8>" + MoneyFormat::FormatNumber(std::floor(root.wbWorkers));
    for (const EventBuilding& building : EventBuildings()) {
        const double amount = root.wbResources[static_cast<size_t>(building.index)];
        // Resources that earned nothing are left out of the line.
        if (amount > 0) {
            earned += "  " + EventLook::ResourceSprite(building.index) +
                      MoneyFormat::FormatNumber(std::floor(amount));
        }
    }
    workersText.SetText(earned);

    capText.SetText(platform::Translate("Event Offline Cap", {{"cap", capHours}}));
    // Half the cap gives 0.5; anything beyond the cap stays at 1.
    const float share = static_cast<float>(std::min(secondsAway / cap, 1.0));
    capSlider.SetValue(0);
    // A tween left from an earlier opening would move the same slider against the new one.
    filling.Kill();
    filling = Animate().Append(engine::ValueTo(
        0, share, fillSeconds,
        [this](double value) { capSlider.SetValue(static_cast<float>(value)); },
        engine::Ease::OutQuad));
    counted = std::min(secondsAway, cap);
    shown = 0;
    SetEnabled(true);
}

void EventWelcomeBack::Update() {
    // Once the goal is reached, the text is no longer rewritten.
    if (!IsEnabled() || shown >= counted) {
        return;
    }
    // Fifty steps whatever the time, so that a long absence counts up as fast as a short one.
    shown = std::min(shown + counted / countSteps, counted);
    bubbleText.SetText(
        EventFormulas::TimeLeftText(static_cast<float>(shown), counted < secondsPerHour));
}

} // namespace game
