/*
 * Opens and closes the factory's dialogs under one shared flag, IsScreenOccupied, which Open takes
 * and HideSilently gives back. A derived window has to ask Open first and go on only when it
 * returns true.
 */
#include "game/factory/FactoryWindow.h"

#include "game/core/GameHandler.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/production/BusinessCanvasController.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"

namespace game {

FactoryWindow::FactoryWindow(const std::string& view, std::string_view name, Sound sound)
    : Window("factory/" + view, ui::Layer::Popup), sound(sound) {
    UIHandler::Register(*this, name);
    AddCloseButton([this] { Hide(); });
}

bool FactoryWindow::Open() {
    bool& occupied = GameHandler::GH->IsScreenOccupied;
    if (occupied || engine::Find<BusinessCanvasController>()->state != "FactoryOpen") {
        return false;
    }
    occupied = true;
    // Stays null for windows that never added the display; the number is read at opening only.
    if (DiamondDisplayBtn) {
        DiamondDisplayBtn->SetText(std::to_string(FactoryCommon::Diamonds()));
    }
    if (sound == Sound::Both) {
        AudioPlayer::menuOpenFX();
    }
    SetEnabled(true);
    return true;
}

void FactoryWindow::Hide() {
    // Without this check, hiding a closed window would free the screen while another one occupies
    // it.
    if (!IsEnabled()) {
        return;
    }
    if (sound != Sound::None) {
        AudioPlayer::menuCloseFX();
    }
    HideSilently();
}

void FactoryWindow::HideSilently() {
    SetEnabled(false);
    GameHandler::GH->IsScreenOccupied = false;
}

void FactoryWindow::AddDiamondDisplay() {
    DiamondDisplayBtn = &Add<ui::Button>("DiamondDisplayBtn");
    DiamondDisplayBtn->Clicked.Subscribe(this, &FactoryWindow::OnDiamondClick);
}

void FactoryWindow::OnDiamondClick() {
    // Hides first, so that the screen is free before the listeners to ShopWanted act.
    Hide();
    Factory::FactoryPage->ShopWanted.Raise();
}

} // namespace game
