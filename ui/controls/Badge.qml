import QtQuick
import Verdona

// A small count or word that calls for attention.
Plate {
    id: badge
    property string text: node.text || "!"

    visible: node.visible
    implicitWidth: Math.max(height, label.implicitWidth + 16)
    implicitHeight: 28
    color: Theme.red
    radius: height / 2
    outline: 2.5
    glossy: true

    GameText {
        id: label
        anchors.centerIn: parent
        role: Theme.Label
        size: badge.height * 0.56
        text: badge.text
    }
}
