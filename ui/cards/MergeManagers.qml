import QtQuick
import "../controls"

GamePopup {
    id: popup

    frameWidth: 440
    spacing: 10
    tone: Theme.Purple
    title: Theme.term("ManagerMerge")

    NodeRepeater {
        node: popup.node.child("previews")
        delegate: ManagerTile { required node; width: popup.innerWidth; compact: true }
    }
    GameText { width: popup.innerWidth; wrap: true; text: Theme.term("ManagerMergeHint") }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 240; size: 24; node: popup.node.child("confirmButton") }
}
