import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("EmailRegisterTitle")
    tone: Theme.Diamond

    Column {
        visible: popup.node.child("form").visible
        spacing: 10

        GameText { width: popup.innerWidth; wrap: true; text: Theme.term("EmailRegisterInvitation") }
        GameInput { node: popup.node.child("emailInput"); width: popup.innerWidth; hint: Theme.term("EmailAddressHint") }
        GameInput { node: popup.node.child("usernameInput"); width: popup.innerWidth; hint: Theme.term("EmailUsernameHint") }
        GameInput { node: popup.node.child("passwordInput"); width: popup.innerWidth; secret: true; hint: Theme.term("EmailPasswordHint") }
        GameButton { node: popup.node.child("registerButton"); anchors.horizontalCenter: parent.horizontalCenter; icon: "icons/lock"; text: Theme.term("EmailRegister") }
    }
    Column {
        visible: popup.node.child("registered").visible
        spacing: 6

        GameText { node: popup.node.child("registeredText"); width: popup.innerWidth; wrap: true; size: 22 }
        GameText { width: popup.innerWidth; role: Theme.Small; text: Theme.term("EmailUsernameLabel") }
        GameText { node: popup.node.child("usernameText"); width: popup.innerWidth; size: 22 }
        GameText { width: popup.innerWidth; role: Theme.Small; text: Theme.term("EmailAddressLabel") }
        GameText { node: popup.node.child("emailText"); width: popup.innerWidth; size: 22 }
    }
    GameText { node: popup.node.child("registerMessage"); width: popup.innerWidth; wrap: true; size: 19; baseColor: Theme.night }
}
