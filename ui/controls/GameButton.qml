import QtQuick
import Verdona

// The raised button. It shows its node's text unless given its own, and greys when disabled.
RaisedButton {
    id: button
    property string text: node.text
    property string icon
    property real size: 22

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
