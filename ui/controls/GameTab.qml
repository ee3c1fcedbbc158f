import QtQuick
import Verdona

// One of a row of tabs; the selected one stands out.
TapArea {
    id: tab
    property bool selected: false
    property bool locked: false
    property string icon
    property string text: node.text
    property color color: Theme.green

    implicitWidth: 100
    implicitHeight: 52

    // Its plate, icon and caption seldom change, so while they stand they are drawn as one.
    Still {
        anchors.fill: parent

        Plate {
            anchors.fill: parent
            color: tab.selected ? tab.color : Theme.night
            radius: 14
            lip: 4
            glossy: tab.selected
        }
        Sprite {
            anchors { fill: parent; margins: 5; topMargin: tab.selected ? -6 : 5; bottomMargin: tab.text ? 22 : 8 }
            name: tab.icon
            tint: tab.locked ? Qt.alpha(Theme.night, 0.7) : "transparent"
        }
        GameText {
            anchors { fill: parent; margins: 6; topMargin: tab.icon ? tab.height - 27 : 3 }
            role: Theme.Label
            size: tab.icon ? 14 : 17
            text: tab.text
        }
        Sprite {
            anchors { right: parent.right; top: parent.top; margins: 4 }
            visible: tab.locked
            width: 24
            height: 24
            name: "icons/lock"
        }
    }
}
