import QtQuick
import Verdona
import "../controls"

// The line's tap button, with its picture and whether it runs by itself.
TapArea {
    id: button
    property NodeProxy line
    property color accent
    readonly property bool automated: node.traits.automated ?? false

    width: 102
    height: 90
    node: line.child("tapButton")
    squash: 0.86

    Plate {
        anchors.fill: parent
        color: button.automated ? Qt.tint(Theme.white, Qt.alpha(button.accent, 0.45)) : "#ffe27a"
        radius: 22
        lip: 6
        glossy: true
    }
    Sprite { x: 13; y: 1; width: 76; height: 76; name: button.node.sprite }
    Sprite { x: 76; y: -6; width: 30; height: 30; visible: button.automated; name: "icons/automate" }
}
