import QtQuick
import Verdona

// The bouncing arrow of a pointer node. Lay it over the whole window; it takes no taps.
NodeItem {
    id: pointer
    property rect goal
    readonly property bool fromBelow: goal.y < 130

    anchors.fill: parent

    Timer {
        interval: 50
        repeat: true
        triggeredOnStart: true
        running: pointer.visible
        onTriggered: pointer.goal = pointer.node.target.rectIn(pointer)
    }
    Sprite {
        id: arrow
        property real bounce

        visible: pointer.goal.width > 0
        x: pointer.goal.x + (pointer.goal.width - width) / 2
        y: pointer.fromBelow ? pointer.goal.y + pointer.goal.height + bounce - 4 : pointer.goal.y - height - bounce + 4
        width: 68
        height: 68
        rotation: pointer.fromBelow ? 180 : 0
        name: "icons/pointer"

        SequentialAnimation on bounce {
            running: arrow.visible
            loops: Animation.Infinite

            NumberAnimation { to: 16; duration: 380; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0; duration: 380; easing.type: Easing.InQuad }
        }
    }
}
