/*
 * Compares the running build's version with the title data when the window starts, and stays
 * enabled only if the player is asked to move. While enabled, it closes the welcome-back window
 * whenever it finds that open and watches the registration window's `playerRegistered`. Either
 * that flag or the button for those already registered swaps the first step for the one that opens
 * the store link.
 */
#include "game/social/StoreTransfer.h"

#include "game/backend/PlayFabController.h"
#include "game/core/screens/WelcomeBack.h"
#include "game/social/RegisterUserWithEmail.h"
#include "platform/Device.h"
#include "platform/Services.h"

#include <charconv>

namespace game {

StoreTransfer::StoreTransfer(RegisterUserWithEmail& registerUser)
    : Window("social/StoreTransfer", ui::Layer::Screen), registerUser(registerUser) {
    registerButton.Clicked.Subscribe(&registerUser, &RegisterUserWithEmail::OpenRegister);
    alreadyRegisteredButton.Clicked.Subscribe(this, &StoreTransfer::AlreadyRegistered);
    storeButton.Clicked.Subscribe(this, &StoreTransfer::OpenStore);
    nextGroup.SetActive(false);
}

bool StoreTransfer::IsAsked(const std::string& appVersion, bool transfer, int storeVersion) {
    const std::size_t first = appVersion.find('.');
    if (!transfer || first == std::string::npos) {
        return false;
    }
    const std::size_t second = appVersion.find('.', first + 1);
    // For "1.24.3" the dots are at 1 and 4, so the part is "24"; for "1.24" it runs to the end of
    // the text.
    const std::string_view part =
        std::string_view(appVersion)
            .substr(first + 1,
                    second == std::string::npos ? std::string::npos : second - first - 1);
    int minor = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), minor);
    // The whole part must be a number: "24b" stops before its end and gives false. Equal numbers
    // are not asked either, so 24 against 24 stays.
    return error == std::errc() && end == part.data() + part.size() && minor < storeVersion;
}

void StoreTransfer::Start() {
    const auto& settings = PlayFabController::PFC->_CatalogSettings;
    const bool asked = settings && IsAsked(platform::AppVersion(), settings->PlayStoreTransfer,
                                           settings->PlayStoreVersion);
    PlayFabController::PFC->Log(LogPriority::Low,
                                "Store transfer: " + platform::AppVersion() + " against " +
                                    std::to_string(settings ? settings->PlayStoreVersion : 0));
    SetEnabled(asked);
}

void StoreTransfer::Update() {
    if (!IsEnabled()) {
        return;
    }
    if (WelcomeBack* welcome = engine::Find<WelcomeBack>().Get(); welcome && welcome->IsEnabled()) {
        welcome->CloseWelcomeBack();
    }
    // Polled each frame; once the group is active, the swap does not run again.
    if (registerUser.playerRegistered && !nextGroup.IsActiveSelf()) {
        AlreadyRegistered();
    }
}

void StoreTransfer::AlreadyRegistered() {
    alreadyRegisteredButton.SetActive(false);
    registerButton.SetActive(false);
    nextGroup.SetActive(true);
    arrow.SetActive(false);
}

void StoreTransfer::OpenStore() {
    platform::ThisDevice().OpenLink(PlayFabController::PFC->_CatalogSettings->PlayStoreListing);
}

} // namespace game
