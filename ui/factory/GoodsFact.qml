import QtQuick
import "../controls"

// A caption and its value, which one text holds as two lines laid over each other.
NodeItem {
    id: fact
    readonly property var halves: node.text.split("<line-height=0><br><align=right>")
    width: parent.width
    height: 23

    GameText { anchors.fill: parent; role: Theme.Small; size: 16; align: Text.AlignLeft; text: fact.halves[0] }
    GameText { anchors.fill: parent; size: 17; align: Text.AlignRight; text: fact.halves[1] ?? "" }
}
