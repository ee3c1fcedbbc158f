import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    frameWidth: 400

    Sprite {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        width: 130
        height: 130
        name: "icons/no_connection"
        Pulse on scale { running: picture.visible }
    }
    // Flush left, so that the coming and going dots do not move the words.
    GameText { node: popup.node.child("errorText"); x: 70; width: 260; size: 27; align: Text.AlignLeft }
    GameButton {
        node: popup.node.child("quitButton")
        anchors.horizontalCenter: parent.horizontalCenter
        tone: Theme.Red
        text: Theme.term("Quit game")
    }
}
