import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Complete Level Now!")

    GameText { width: popup.innerWidth; wrap: true; text: Theme.term("LevelCompleteWarning") }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        node: popup.node.child("confirmButton")
        text: Theme.term("CONFIRM")
    }
}
