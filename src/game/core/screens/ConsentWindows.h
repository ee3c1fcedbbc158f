#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

#include <functional>

namespace game {

/// The licence agreement, with the privacy policy, the terms of use and the answer to a refusal.
class ConsentWindows : public engine::Node {
public:
    ConsentWindows();

    /// Shows the agreement until the player accepts it, and then calls `accepted`.
    void Ask(std::function<void()> accepted);
    bool IsAsking() const { return licenseAgreement.IsEnabled(); }

    /// Asks, unless the terms have been accepted since the program started.
    void CheckLicense();
    void AcceptLicense();
    /// What the last check found.
    bool licenseAccepted = false;

    void OpenPrivacyPolicy() { privacyPolicy.SetEnabled(true); }
    void OpenTerms() { termsOfUse.SetEnabled(true); }
    void OpenRefuse() { refusePopup.SetEnabled(true); }

private:
    ui::Window& AddWindow(const std::string& name);

    ui::Window& licenseAgreement = AddWindow("LicenseAgreement");
    ui::Window& privacyPolicy = AddWindow("PrivacyPolicy");
    ui::Window& termsOfUse = AddWindow("TermsOfUse");
    ui::Window& refusePopup = AddWindow("RefusePopup");
    std::function<void()> onAccepted;
};

} // namespace game
