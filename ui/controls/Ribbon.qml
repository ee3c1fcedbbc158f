import QtQuick
import Verdona

// The banner that carries a window's or a section's title.
Item {
    id: ribbon
    property string text
    property color color: Theme.green

    implicitWidth: 360
    implicitHeight: 60

    Repeater {
        model: 2

        Plate {
            required property int index
            x: index === 0 ? -20 : ribbon.width - width + 20
            y: ribbon.height * 0.24
            width: 60
            height: ribbon.height * 0.72
            radius: 9
            rotation: index === 0 ? -7 : 7
            color: Qt.darker(ribbon.color, 1.35)
        }
    }
    Plate {
        anchors.fill: parent
        color: ribbon.color
        radius: 14
        lip: 5
        glossy: true
    }
    GameText {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 4; bottomMargin: 9 }
        role: Theme.Title
        size: ribbon.height * 0.48
        text: ribbon.text
    }
}
