import QtQuick
import Verdona

// A slider node as a bar. What it holds is drawn over it.
NodeItem {
    id: bar
    property real value: node.value
    property color color: node.colored ? node.color : Theme.green
    property color troughColor: Theme.trough
    // Switch off for a bar that the logic moves every frame.
    property bool glides: true
    // Its trough and fill, for what is drawn over them together with them.
    readonly property Plate trough: trough
    readonly property Plate fill: fill
    // How far the fill is shown, in its own units.
    readonly property real shown: Math.round(fill.width * value)
    // Where the fill's own cut is held while something over the bar draws the fill's edge;
    // negative: at `shown`.
    property real held: -1

    implicitWidth: 200
    implicitHeight: 26

    Behavior on value {
        enabled: bar.glides && bar.visible
        NumberAnimation { duration: 220; easing.type: Easing.OutQuad }
    }
    Plate {
        id: trough
        anchors.fill: parent
        color: bar.troughColor
        radius: Math.min(12, height / 2)
        outline: 2.5
    }
    Item {
        x: 3
        y: 3
        width: bar.held >= 0 ? bar.held : bar.shown
        height: fill.height
        visible: width > 0
        clip: true

        Plate {
            id: fill
            width: bar.width - 6
            height: bar.height - 6
            color: bar.color
            radius: Math.min(9, height / 2)
            outline: 0
            glossy: true
        }
    }
}
