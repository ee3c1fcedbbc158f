import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    frameWidth: 440

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 110
        height: 110
        name: "icons/no_connection"
    }
    GameText {
        width: popup.innerWidth
        wrap: true
        node: popup.node.child("ErrorMsg")
    }
}
