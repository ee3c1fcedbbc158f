import QtQuick
import Verdona
import "../../controls"

// On the main screen: the way to the wheel while a spin is free, and prizes not yet taken.
NodeItem {
    id: screen

    // The way to the wheel shows only while a spin is free, so it is made once one first is.
    OnceShown {
        id: free
        readonly property NodeProxy node: screen.node.child("wheelButton")
        shown: node.visible
        sourceComponent: IconButton {
            node: free.node
            x: 474; y: Theme.pageBottom - 16; width: 52; height: 52
            icon: "icons/wheel"

            Badge { x: 36; y: -2; height: 22 }
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: 16

        NodeRepeater { node: screen.node.child("rewardPanel") }
    }
}
