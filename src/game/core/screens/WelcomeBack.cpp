/*
 * Builds the greeting for a returning player: the absence as translated text and the workers
 * gained as a rounded-down number. `OpenWelcomeBack` fills both texts before it enables the
 * window.
 */
#include "game/core/screens/WelcomeBack.h"

#include "game/core/MoneyFormat.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

std::string Counted(std::int64_t count, std::string_view term, std::string_view after) {
    return count > 0
               ? platform::TranslateCount(term, static_cast<double>(count)) + std::string(after)
               : "";
}

} // namespace

std::string TimeGoneString(engine::TimeSpan span) {
    const std::string days = Counted(span.Days(), "Gone Days", " ");
    // The joining phrase needs both parts. With 2 hours and 0 minutes the code below gives the
    // hours alone, followed by a space.
    if (span.Hours() > 0 && span.Minutes() > 0) {
        return days + platform::Translate("Gone And",
                                          {{"first", Counted(span.Hours(), "Gone Hours", "")},
                                           {"last", Counted(span.Minutes(), "Gone Minutes", "")}});
    }
    return days + Counted(span.Hours(), "Gone Hours", " ") +
           Counted(span.Minutes(), "Gone Minutes", "");
}

WelcomeBack::WelcomeBack() : Window("core/WelcomeBack", ui::Layer::Popup) {
    UIHandler::Register(*this, "Welcome Back");
    continueButton.Clicked.Subscribe(this, &WelcomeBack::CloseWelcomeBack);
    SetCloseButton(continueButton);
}

void WelcomeBack::OpenWelcomeBack(engine::TimeSpan gone, double workersPerSecond) {
    // Only whole workers are shown: 0.5 per second over 61 seconds is 30.5, shown as 30.
    const double workers = std::floor(workersPerSecond * gone.TotalSeconds());
    std::string time = TimeGoneString(gone);
    // A last part of days or hours leaves its separating space behind, which would end up inside
    // the translated sentence.
    if (time.ends_with(' ')) {
        time.pop_back();
    }
    descriptionText.SetText(platform::Translate("Welcome Back Gone", {{"time", time}}));
    workersText.SetText("<sprite=8>" + MoneyFormat::FormatNumber(workers));
    SetEnabled(true);
}

} // namespace game
