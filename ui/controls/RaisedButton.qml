import QtQuick
import Verdona

// The raised button's plate and press, for a button that lays out what it shows itself: it greys
// when disabled. `GameButton` adds its node's words and an icon.
TapArea {
    id: button
    property int tone: Theme.Green
    property color color: Theme.tones[tone]
    property color disabledColor: Theme.grey
    // Its plate, for what draws the part of it that reaches over something that changes.
    readonly property Plate plate: plate

    implicitWidth: 200
    implicitHeight: 60

    Plate {
        id: plate
        anchors.fill: parent
        color: button.node.interactable ? button.color : button.disabledColor
        radius: Math.min(Theme.radius, height / 3)
        lip: Math.min(6, height / 10)
        glossy: true
    }
}
