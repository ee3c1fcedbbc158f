import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: "Verdona Magnor"

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; name: "characters/guide" }
    GameText {
        width: popup.innerWidth
        wrap: true
        size: 18
        text: Theme.term("Please consent to the following terms to continue: I give Orvel Studios Inc and its partners permission to use my data as outlined in this Privacy Policy. I have read and agree to the Orvel Studios Inc Te")
    }
    LegalButtons { window: popup.node; width: popup.innerWidth }
    GameButton { node: popup.node.child("acceptButton"); width: popup.innerWidth; height: 70; size: 26; text: Theme.term("ACCEPT & PLAY") }
    GameButton {
        node: popup.node.child("refuseButton")
        anchors.horizontalCenter: parent.horizontalCenter
        height: 46
        size: 17
        tone: Theme.Grey
        text: Theme.term("Decline")
    }
}
