import QtQuick
import Verdona
import "../controls"

// Features or an investment that a level-up announces, under a heading.
Panel {
    id: group
    property string title
    property color accent

    width: Math.max(190, tiles.width + 24)
    height: 178

    Plate {
        x: 8
        y: 8
        width: parent.width - 16
        height: 34
        radius: 10
        color: group.accent
        glossy: true

        GameText { anchors { fill: parent; leftMargin: 6; rightMargin: 6 } role: Theme.Label; text: group.title }
    }
    Row {
        id: tiles
        anchors.horizontalCenter: parent.horizontalCenter
        y: 46

        NodeRepeater {
            node: group.node
            delegate: NodeItem {
                id: tile
                required node
                width: node.traits.category ? 190 : 124
                height: 122

                Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 90; height: 90; name: tile.node.traits.picture ?? "" }
                Badge {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 68
                    height: 24
                    color: Theme.teal
                    visible: text !== ""
                    text: tile.node.traits.category ? Theme.term(tile.node.traits.category) : ""
                }
                GameText { y: 92; width: parent.width; height: 26; size: 18; text: tile.node.text }
            }
        }
    }
}
