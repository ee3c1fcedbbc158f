import QtQuick
import "../controls"

// What a claimed race has brought.
GamePopup {
    id: popup
    title: Theme.term("Rewards")
    tone: Theme.Gold

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: 12

        NodeRepeater { node: popup.node.child("puffRewardPanel") }
    }
}
