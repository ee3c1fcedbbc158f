import QtQuick
import "../controls"

// The older panel of reward tiles, which are collected six at a time.
GamePopup {
    id: popup
    title: Theme.term("Rewards")
    tone: Theme.Gold

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: Theme.gap

        NodeRepeater { node: popup.node.child("rewardsPanel") }
    }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        node: popup.node.child("collectAllButton")
        text: Theme.term("COLLECT ALL REWARDS")
    }
}
