import QtQuick
import "../../controls"

// What an investment offers or yields, light on a dark well.
Well {
    id: well
    height: 32
    color: Theme.night
    radius: 10

    GameText { node: well.node; anchors { fill: parent; leftMargin: 8; rightMargin: 8 } role: Theme.Label; size: well.height > 40 ? 22 : 18; color: node.colored ? Theme.gain : Theme.white }
}
