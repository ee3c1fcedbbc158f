import QtQuick
import Verdona
import ".."
import "../../controls"

GamePopup {
    id: popup
    title: Theme.term("Abandon train")
    tone: Theme.Red
    frameWidth: 450

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 192; height: 128; name: "trains/engine" }
    GameText { width: popup.innerWidth; size: 21; wrap: true; text: Theme.term("Confirm abandon? Any resources currently loaded will also be abandoned.") }
    PriceButton {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 26
        node: popup.node.child("ConfirmBtn")
    }
}
