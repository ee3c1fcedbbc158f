#include "game/shop/AdErrorPopup.h"

#include "game/core/GameHandler.h"

namespace game {
namespace {

constexpr std::string_view VideoADErrorMsg =
    "We have problem talking to our video ads supplier. Video ads may not be available. "
    "<br><br>Please ensure you have stable connection and restart the game.";

} // namespace

AdErrorPopup::AdErrorPopup() : Window("shop/AdErrorPopup", ui::Layer::Popup) {
    AddCloseButton([this] { Hide(); });
}

void AdErrorPopup::Start() {
    // The live event's scene has no main root, and shows the pop-up for its chests only.
    if (GameHandler::GH) {
        GameHandler::GH->AdErrorRaised.Subscribe(this, [this] { Show(); });
    }
}

void AdErrorPopup::Show(std::string_view message) {
    ErrorMsg.SetText(message.empty() ? VideoADErrorMsg : message);
    SetEnabled(true);
}

void AdErrorPopup::Hide() {
    SetEnabled(false);
    OnPopUpClose.Raise();
}

} // namespace game
