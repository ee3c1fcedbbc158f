import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("EmailLoginTitle")
    tone: Theme.Diamond

    Column {
        visible: popup.node.child("loginGroup").visible
        spacing: 10

        GameText { width: popup.innerWidth; wrap: true; text: Theme.term("EmailLoginInvitation") }
        GameInput { node: popup.node.child("loginEmail"); width: popup.innerWidth; hint: Theme.term("EmailAddressHint") }
        GameInput { node: popup.node.child("loginPassword"); width: popup.innerWidth; secret: true; hint: Theme.term("EmailPasswordHint") }
        GameButton { node: popup.node.child("loginButton"); anchors.horizontalCenter: parent.horizontalCenter; icon: "icons/swap"; text: Theme.term("EmailLogin") }
        GameButton { node: popup.node.child("forgotButton"); anchors.horizontalCenter: parent.horizontalCenter; height: 48; size: 17; tone: Theme.Grey; text: Theme.term("EmailForgot") }
    }
    Column {
        visible: popup.node.child("forgotGroup").visible
        spacing: 10

        GameText { width: popup.innerWidth; wrap: true; text: Theme.term("EmailForgotInvitation") }
        GameInput { node: popup.node.child("forgotEmail"); width: popup.innerWidth; hint: Theme.term("EmailAddressHint") }
        GameButton { node: popup.node.child("sendButton"); anchors.horizontalCenter: parent.horizontalCenter; icon: "icons/mail"; text: Theme.term("EmailSendReset") }
    }
    GameText { node: popup.node.child("loginMessage"); width: popup.innerWidth; wrap: true; size: 19; baseColor: Theme.night }
}
