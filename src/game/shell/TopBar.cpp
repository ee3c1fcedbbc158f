/*
 * Gives its money and worker texts to the wallet, which writes them, and itself handles the
 * buttons and the player info panel. The panel is filled from the save each time it opens, so its
 * values stand still while it is up. ApplyRules is handed the open window and the level, and reads
 * neither itself.
 */
#include "game/shell/TopBar.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/WalletDisplay.h"
#include "game/core/screens/ConsentWindows.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace game {

TopBar::TopBar() : Window("shell/TopBar", ui::Layer::TopBar) {
    // These stay hidden until something has reason to show them.
    for (ui::Text* text : {&addedCashText, &spendCashText, &networthCTA}) {
        text->SetActive(false);
    }
    playerlevelText.Clicked.Subscribe(this, &TopBar::OpenPlayerInfoPanel);
    copyButton.Clicked.Subscribe(this, &TopBar::CopyPlayFabID);
    playerInfoWindow.Add<ui::Button>("privacyButton").Clicked.Subscribe(this, [] {
        engine::Find<ConsentWindows>()->OpenPrivacyPolicy();
    });
    playerInfoWindow.Add<ui::Button>("termsButton").Clicked.Subscribe(this, [] {
        engine::Find<ConsentWindows>()->OpenTerms();
    });
    playerInfoWindow.AddCloseButton([this] { ClosePlayerInfoPanel(); });
}

void TopBar::OnCreate() {
    WalletDisplay& wallet = engine::Find<Inventory>()->display;
    wallet.mainCashText = cashText;
    wallet.mainDiamondsText = diamondsText;
    wallet.workersText = workersText;
    wallet.addCashText = addedCashText;
    wallet.spendCashText = spendCashText;
}

void TopBar::ApplyRules(std::string_view openWindow, int playerLevel) {
    const bool onMain = openWindow == "Main";
    const bool canShop = playerLevel >= 3;
    topBarCashButton.SetInteractable(onMain && canShop);
    topBarDiamondsButton.SetInteractable(onMain && canShop);
    // The one button of these that also works from the investments window.
    networthButton.SetInteractable((onMain || openWindow == "Investments") && canShop);
    // Off the main window the button keeps its last setting and only its sprite changes below. At
    // level 2 on the main window it is enabled with a lit plus, while the cash and diamond buttons
    // wait for level 3.
    if (onMain) {
        workerInfoButton.SetInteractable(playerLevel >= 2);
    }
    const auto plusSign = [](bool lit) { return lit ? "icons/plus" : "icons/plus_disabled"; };
    topBarCashButton.SetSprite(plusSign(onMain && canShop));
    topBarDiamondsButton.SetSprite(plusSign(onMain && canShop));
    workerInfoButton.SetSprite(plusSign(onMain && playerLevel >= 2));
}

void TopBar::OpenPlayerInfoPanel() {
    const MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
    infoLevelText.SetText(std::to_string(save.PlayerLevel));
    // Set as a literal, since an identifier is not text to translate.
    playerIdText.SetLiteral(PlayFabController::PFC->playFabID);
    playTimeText.SetText(FormatTimeLeftText(save.ActiveTimePlayed, false));
    // Clears the mark of an earlier copy, which would otherwise still show on reopening.
    copyButton.SetTrait("copied", engine::Trait(false));
    playerInfoWindow.SetEnabled(true);
    AudioPlayer::menuOpenFX();
}

void TopBar::ClosePlayerInfoPanel() {
    AudioPlayer::menuCloseFX();
    playerInfoWindow.SetEnabled(false);
}

void TopBar::CopyPlayFabID() {
    // Copies what the panel displays, so the panel must have been filled by opening it first.
    platform::ThisDevice().CopyToClipboard(playerIdText.GetText());
    copyButton.SetTrait("copied", engine::Trait(true));
    AudioPlayer::standardClickFX();
}

} // namespace game
