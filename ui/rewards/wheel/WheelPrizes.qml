import QtQuick
import "../../controls"

// On the main screen: the way to the wheel while a spin is free, and prizes not yet taken.
NodeItem {
    id: screen

    IconButton {
        id: button
        node: screen.node.child("wheelButton")
        x: 390; y: Theme.pageBottom - 72; width: 68; height: 68
        icon: "icons/wheel"

        Badge { x: 42; y: -4 }
    }
    Row {
        anchors.centerIn: parent
        spacing: 16

        NodeRepeater { node: screen.node.child("rewardPanel") }
    }
}
