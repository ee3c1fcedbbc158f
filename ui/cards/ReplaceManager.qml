import QtQuick
import "../controls"

GamePopup {
    id: popup

    frameWidth: 420
    tone: Theme.Orange
    title: Theme.term("ManagerReplace")

    GameImage { anchors.horizontalCenter: parent.horizontalCenter; width: 84; height: 84; name: "icons/swap" }
    GameText { width: popup.innerWidth; wrap: true; text: Theme.term("ManagerReplaceHint") }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; node: popup.node.child("confirmButton"); text: Theme.term("ManagerReplace") }
}
