import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    readonly property NodeProxy nameNode: node.child("nameText")

    title: nameNode.text
    frameWidth: 500
    spacing: 12

    NodeItem { node: popup.nameNode }
    LineHeader {
        width: popup.innerWidth
        picture: popup.node.child("lineIcon")
        accent: Theme.places[popup.node.traits.place ?? "greenhouse"].accent

        GameText { width: parent.width; size: 21; align: Qt.AlignLeft; node: popup.node.child("producingText") }
        GameText { width: parent.width; role: Theme.Small; size: 16; wrap: true; align: Qt.AlignLeft; node: popup.node.child("bodyText") }
    }
    Plate {
        visible: stats.node.visible
        width: popup.innerWidth
        height: 44
        outline: 0
        color: Theme.night

        GameText { id: stats; anchors { fill: parent; margins: 4 } role: Theme.Label; node: popup.node.child("statsText") }
    }
    UpgradeTrack {
        z: 1
        width: popup.innerWidth
        node: popup.node.child("Speed")

        HintArrow { x: parent.width - 66; y: 56; node: popup.node.child("FTUEArrow") }
    }
    UpgradeTrack { width: popup.innerWidth; node: popup.node.child("Power") }
}
