import QtQuick
import Verdona

// A picture that is a button.
TapArea {
    id: button
    property string icon: node.sprite

    implicitWidth: 48
    implicitHeight: 48
    squash: 0.85

    Sprite {
        anchors.fill: parent
        name: button.icon
        tint: button.node.interactable ? "transparent" : Qt.alpha(Theme.grey, 0.7)
    }
}
