/*
 * Keeps two views of the pass in step, the listing on the shop's page and the information panel,
 * each with a buy button and an expiry text. Refresh switches both between for sale and owned by
 * the gateway's flag, and must be called repeatedly for the remaining time to count down. Both buy
 * buttons start the purchase through IAPManager.
 */
#include "game/shop/PassListing.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Formatting.h"
#include "game/core/GameHandler.h"
#include "game/core/PlayerSave.h"
#include "game/shop/IAPManager.h"
#include "platform/Localization.h"

namespace game {

PassListing::PassListing(Report report) : windowOpened(std::move(report)) {
    if (!windowOpened) {
        windowOpened = [](const std::string& window) {
            PlayFabController::PFC->WindowOpenedEvent(window);
        };
    }
    SetView("shop/PassListing");
    // Hidden until a Refresh says that the shop lists the pass.
    SetActive(false);
    for (ui::Button* button : {&buyButton, &infoBuyButton}) {
        button->Clicked.Subscribe(this, [] { IAPManager::instance->BuyDivozodIdor(); });
    }
    infoButton.Clicked.Subscribe(this, &PassListing::OpenDivozodIdor);
    divozodIdorInfo.AddCloseButton([this] { CloseDivozodIdor(); });
}

void PassListing::Refresh(bool listed) {
    const PlayFabController& gateway = *PlayFabController::PFC;
    const bool owned = gateway.divozodIdorIsActive;
    SetActive(listed);
    buyButton.SetActive(!owned);
    infoBuyButton.SetActive(!owned);
    // Negative once the expiry has passed; the text clamps it, so -30 seconds is shown as 0.
    const double left = (gateway.divozodIdorExpiry - engine::DeviceUtcNow()).TotalSeconds();
    for (ui::Text* text : {&viridarchPassExpiry, &infoExpiryText}) {
        text->SetActive(owned);
        text->SetText(platform::Translate(
            "Pass Expires",
            {{"time", FormatTimeLeftText(static_cast<float>(std::max(left, 0.0)), true)}}));
    }
}

void PassListing::SetPrice(const std::string& price) {
    buyButton.SetText(price);
    infoBuyButton.SetText(price);
}

void PassListing::OpenDivozodIdor() {
    divozodIdorInfo.SetEnabled(true);
    windowOpened("Verdona Pass");
}

} // namespace game
