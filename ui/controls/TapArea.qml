import QtQuick
import Verdona

// Makes whatever it holds a button, which squashes while it is pressed.
NodeItem {
    id: area
    default property alias content: face.data
    readonly property bool down: mouse.pressed && mouse.containsMouse
    property real squash: 0.93

    MouseArea {
        id: mouse
        anchors.centerIn: parent
        width: Math.max(area.width, Theme.touch)
        height: Math.max(area.height, Theme.touch)
        cursorShape: area.node.interactable ? Theme.pointingCursor : Theme.arrowCursor
        onPressed: area.node.press()
        onReleased: area.node.release(containsMouse)
        onCanceled: area.node.release(false)
    }
    Item {
        id: face
        anchors.fill: parent
        scale: area.down && area.node.interactable ? area.squash : 1

        Behavior on scale {
            NumberAnimation { duration: 110; easing.type: Easing.OutBack }
        }
    }
}
