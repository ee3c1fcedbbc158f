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

        SequentialAnimation on y {
            running: arrow.visible
            loops: Animation.Infinite

            NumberAnimation { to: -14; duration: 380; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0; duration: 380; easing.type: Easing.InQuad }
        }
    }
}
