import QtQuick
import Verdona

// The raised button. It shows its node's text unless given its own, and greys when disabled.
TapArea {
    id: button
    property int tone: Theme.Green
    property color color: Theme.tone(tone)
    property color disabledColor: Theme.grey
    property string text: node.text
    property string icon
    property real size: 22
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
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        spacing: 5

        Sprite {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: button.icon
            width: Math.min(button.height, button.width) * 0.62
            height: width
        }
        GameText {
            visible: text !== ""
            width: Math.min(implicitWidth, button.width - 20 - (picture.visible ? picture.width + 5 : 0))
            height: button.height - 12
            role: Theme.Label
            size: button.size
            wrap: true
            sheet: button.node.sheet
            text: button.text
            baseColor: button.node.colored ? button.node.color : Theme.white
        }
    }
}
