import QtQuick
import "../../controls"

LoginDay {
    id: day
    width: 510
    height: 176

    TapArea {
        node: day.node.child("chestButton")
        x: 14; y: 28; width: 132; height: 132

        GameImage { node: day.node.child("icon"); anchors.fill: parent }
        GameImage { name: "icons/info"; width: 32; height: 32 }
        GameText { node: day.node.child("quantityText"); anchors { right: parent.right; bottom: parent.bottom } role: Theme.Amount }
    }
    Row {
        x: 156; y: 40
        spacing: 6

        NodeRepeater {
            node: day.node.child("content")
            delegate: NodeView { required node; width: 96; height: 120 }
        }
    }
}
