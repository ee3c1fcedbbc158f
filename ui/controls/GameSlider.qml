import QtQuick
import Verdona

// A slider node that the player drags.
NodeItem {
    id: slider
    property color color: Theme.green

    implicitWidth: 240
    implicitHeight: Theme.touch

    GameProgressBar {
        id: track
        anchors.centerIn: parent
        width: parent.width - knob.width
        height: 20
        value: slider.node.value
        color: slider.color
        glides: false
    }
    Plate {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: track.width * slider.node.value
        width: 32
        height: 38
        radius: 12
        lip: 4
        color: Theme.gold
        glossy: true
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: slider.node.drag((mouseX - track.x) / track.width)
        onPositionChanged: slider.node.drag((mouseX - track.x) / track.width)
    }
}
