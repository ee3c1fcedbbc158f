/*
 * Shows the overlay while the condition handed in holds, asking it at each update. While it shows,
 * a timer drives the moving dots and brings up the quit button; once the trouble ends the timer
 * returns to zero, so the next outage starts afresh.
 */
#include "game/core/screens/ConnectionOverlay.h"

#include "engine/World.h"
#include "game/core/GameHandler.h"
#include "game/shell/UIHandler.h"
#include "platform/Device.h"
#include "platform/Localization.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr float quitAfterSeconds = 20;
constexpr float secondsPerDotStep = 0.2F;
constexpr size_t dotsByStep[] = {0, 1, 2, 3, 2, 1, 0};

} // namespace

ConnectionOverlay::Trouble ConnectionOverlay::MainGame() {
    // Looks up `GH` at each call, not when the function is made.
    return [] { return GameHandler::GH->connectionError; };
}

ConnectionOverlay::ConnectionOverlay(Trouble inTrouble)
    : Window("core/ConnectionOverlay", ui::Layer::System), inTrouble(std::move(inTrouble)) {
    UIHandler::Register(*this, "Connection Error");
    quitButton.Clicked.Subscribe(this, [] { platform::ThisDevice().Quit(); });
}

void ConnectionOverlay::Update() {
    SetEnabled(inTrouble());
    if (IsEnabled()) {
        ConnectionIssuesHandler();
    } else {
        disconnectTimer = 0;
    }
}

void ConnectionOverlay::ConnectionIssuesHandler() {
    disconnectTimer += engine::DeltaTime();
    // Half a second gives step 2, so two dots. The pattern repeats after seven steps, or 1.4
    // seconds.
    const auto step = static_cast<size_t>(disconnectTimer / secondsPerDotStep);
    errorText.SetText(platform::Translate(
        "Connection Lost Dots",
        {{"dots", std::string(dotsByStep[step % std::size(dotsByStep)], '.')}}));
    quitButton.SetActive(disconnectTimer > quitAfterSeconds);
}

} // namespace game
