import QtQuick
import Verdona
import "../controls"

// The bubble over the shop's button while a free chest waits.
NodeItem {
    id: call
    implicitWidth: 64
    implicitHeight: 70

    Item {
        anchors.fill: parent
        transformOrigin: Item.Bottom

        Pulse on scale { running: call.visible }

        Plate {
            x: 22
            y: 46
            width: 20
            height: 20
            turn: 45
            radius: 4
            color: Theme.paper
        }
        Panel {
            width: 64
            height: 60
            lip: 0
        }
        GameImage {
            x: 7
            y: 5
            width: 50
            height: 50
            node: call.node.child("freeChestCTAIcon")
        }
    }
}
