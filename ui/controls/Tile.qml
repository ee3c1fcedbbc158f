import QtQuick
import Verdona

// A picture on a coloured square, with an amount at its foot.
Plate {
    id: tile
    property string icon
    property string amount
    property bool dimmed: false

    visible: node.visible
    implicitWidth: 92
    implicitHeight: 92
    color: Theme.sand
    radius: width * 0.2
    lip: 4
    glossy: true

    Sprite {
        anchors { fill: parent; margins: tile.width * 0.11; bottomMargin: tile.width * 0.15 }
        name: tile.icon
        tint: tile.dimmed ? Qt.alpha(Theme.night, 0.8) : "transparent"
    }
    GameText {
        anchors { bottom: parent.bottom; bottomMargin: 2; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 8
        role: Theme.Label
        size: Math.max(14, tile.width * 0.22)
        text: tile.amount
    }
}
