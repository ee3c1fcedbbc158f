import QtQuick
import "../../controls"

// What a claimed day has brought.
GamePopup {
    id: popup
    title: Theme.term(node.traits.collectable ? "Tap Rewards!" : "Rewards")
    tone: Theme.Gold

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14

        NodeRepeater { node: popup.node.child("content") }
    }
}
