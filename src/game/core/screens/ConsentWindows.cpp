/*
 * Runs the licence question and the windows reached from it. CheckLicense either starts
 * attribution at once or calls Ask, which stores what to do on acceptance and shows the agreement;
 * the accept button then runs that action. The other buttons open or close the policy, terms and
 * refusal windows, or quit.
 */
#include "game/core/screens/ConsentWindows.h"

#include "game/core/GlobalVariables.h"
#include "game/production/BuyPercentageButton.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace game {

ConsentWindows::ConsentWindows() {
    const auto addButton = [this](ui::Window& window, const char* name, auto action) {
        window.Add<ui::Button>(name).Clicked.Subscribe(this, action);
    };
    addButton(licenseAgreement, "acceptButton", [this] {
        licenseAgreement.SetEnabled(false);
        // Empties `onAccepted` before calling it, so the action runs once and may itself call Ask
        // again. Ask must have set it, as calling an empty function throws.
        std::exchange(onAccepted, {})();
    });
    addButton(licenseAgreement, "privacyButton", &ConsentWindows::OpenPrivacyPolicy);
    addButton(licenseAgreement, "termsButton", &ConsentWindows::OpenTerms);
    addButton(licenseAgreement, "refuseButton", &ConsentWindows::OpenRefuse);
    addButton(refusePopup, "quitButton", [] { platform::ThisDevice().Quit(); });
    for (ui::Window* window : {&privacyPolicy, &termsOfUse, &refusePopup}) {
        // Captures the pointer by value, so each window's buttons close that window.
        const auto close = [window] { window->SetEnabled(false); };
        window->AddCloseButton(close);
        addButton(*window, "backButton", close);
    }
}

ui::Window& ConsentWindows::AddWindow(const std::string& name) {
    return Add<ui::Window>(name, "core/" + name, ui::Layer::System);
}

void ConsentWindows::Ask(std::function<void()> accepted) {
    onAccepted = std::move(accepted);
    licenseAgreement.SetEnabled(true);
}

void ConsentWindows::CheckLicense() {
    // Only the key's presence counts, not its value.
    licenseAccepted = GlobalVariables::globalVariables().contains("LicenseAccepted");
    if (licenseAccepted) {
        platform::Attribution::Current().Start();
    } else {
        Ask([this] { AcceptLicense(); });
    }
}

void ConsentWindows::AcceptLicense() {
    licenseAgreement.SetEnabled(false);
    GlobalVariables::globalVariables()["LicenseAccepted"] = "true";
    AudioPlayer::HelloThereFX();
    // Needs a BuyPercentageButton to exist by now, as the pointer is used at once.
    engine::Find<BuyPercentageButton>()->UpdateBuyPercentage("Max");
    GlobalVariables::globalVariables()["buyPercentageValue"] = "Max";
}

} // namespace game
