#include "game/core/screens/WelcomeBack.h"

#include "game/core/MoneyFormat.h"
#include "game/shell/UIHandler.h"

#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

std::string Counted(int count, std::string_view unit, std::string_view after) {
    return count > 0 ? fmt::format("{} {}{}{}", count, unit, count > 1 ? "s" : "", after) : "";
}

} // namespace

std::string TimeGoneString(engine::TimeSpan span) {
    const bool joined = span.Hours() > 0 && span.Minutes() > 0;
    return Counted(span.Days(), "day", " ") + Counted(span.Hours(), "hour", " ") +
           (joined ? "and " : "") + Counted(span.Minutes(), "minute", "");
}

WelcomeBack::WelcomeBack() : Window("core/WelcomeBack", ui::Layer::Popup) {
    UIHandler::Register(*this, "Welcome Back");
    continueButton.Clicked.Subscribe(this, &WelcomeBack::CloseWelcomeBack);
    SetCloseButton(continueButton);
}

void WelcomeBack::OpenWelcomeBack(engine::TimeSpan gone, double workersPerSecond) {
    const double workers = std::floor(workersPerSecond * gone.TotalSeconds());
    descriptionText.SetText("You've been gone for " + TimeGoneString(gone));
    workersText.SetText("<sprite=8>" + MoneyFormat::FormatNumber(workers));
    SetEnabled(true);
}

} // namespace game
