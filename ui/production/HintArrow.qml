import QtQuick
import Verdona
import "../controls"

// An arrow that bounces towards what it points at: down, or wherever `rotation` turns it.
NodeItem {
    id: arrow
    width: 60
    height: 60

    Sprite {
        width: parent.width
        height: parent.height
        name: arrow.node.sprite

        SequentialAnimation on drift {
            running: arrow.visible
            loops: Animation.Infinite

            PropertyAnimation { to: Qt.point(0, -14); duration: 380; easing.type: Easing.OutQuad }
            PropertyAnimation { to: Qt.point(0, 0); duration: 380; easing.type: Easing.InQuad }
        }
    }
}
