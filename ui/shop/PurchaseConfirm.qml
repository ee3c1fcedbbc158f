import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Confirm Purchase")
    tone: Theme.Diamond
    frameWidth: 440
    spacing: 10

    GameText { width: popup.innerWidth; size: 26; node: popup.node.child("nameText") }
    Showcase { width: popup.innerWidth; node: popup.node.child("icon") }
    GameText { width: popup.innerWidth; role: Theme.Amount; size: 30; node: popup.node.child("quantityText") }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 170
        height: 46
        radius: 23
        color: Theme.night

        GameText { anchors.fill: parent; role: Theme.Amount; node: popup.node.child("priceText") }
    }
    GameText { width: popup.innerWidth; baseColor: Theme.red; node: popup.node.child("notEnoughText"); text: Theme.term("Not Enough Diamonds") }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 240; text: Theme.term("PURCHASE"); node: popup.node.child("confirmButton") }
}
