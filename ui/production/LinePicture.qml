import QtQuick
import Verdona
import "../controls"

// The line's tap button, over the count of its units, which fills up towards the next cash trade.
Item {
    id: picture
    property NodeProxy line
    property color accent

    width: 102
    height: 100

    TapArea {
        id: button
        readonly property bool automated: node.traits.automated ?? false

        width: 102
        height: 90
        node: picture.line.child("tapButton")
        squash: 0.86

        Plate {
            anchors.fill: parent
            color: button.automated ? Qt.tint(Theme.white, Qt.alpha(picture.accent, 0.45)) : "#ffe27a"
            radius: 22
            lip: 6
            glossy: true
        }
        Sprite { x: 13; y: 1; width: 76; height: 76; name: button.node.sprite }
        Sprite { x: 76; y: -6; width: 30; height: 30; visible: button.automated; name: "icons/automate" }
    }
    GameProgressBar {
        x: -3
        y: 74
        width: 108
        height: 27
        node: picture.line.child("cashSlider")
        color: Theme.orange
        glides: false

        GameText {
            anchors { fill: parent; leftMargin: 5; rightMargin: 5 }
            node: picture.line.child("unitsText")
            role: Theme.Label
            size: 17
        }
    }
}
