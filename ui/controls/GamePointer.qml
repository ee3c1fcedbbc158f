import QtQuick
import Verdona

// The bouncing arrow of a pointer node. Lay it over the whole window; it takes no taps.
NodeItem {
    id: pointer
    property rect goal
    // For a target whose top borders what it changes, such as a purchase button under its effect.
    property bool sideways: false
    // A target in the bands under the top bar is pointed at from the side, so that the arrow
    // covers neither the top bar nor the amounts below the target; one in the top bar from below.
    readonly property bool fromSide: sideways || (goal.y < 130 && goal.y + goal.height / 2 > Theme.topBarHeight)
    readonly property bool fromBelow: goal.y < 130 && !fromSide
    readonly property bool fromLeft: goal.x + goal.width / 2 >= width / 2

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
        x: !pointer.fromSide ? pointer.goal.x + (pointer.goal.width - width) / 2
           : pointer.fromLeft ? pointer.goal.x - width - bounce + 4 : pointer.goal.x + pointer.goal.width + bounce - 4
        y: pointer.fromSide ? pointer.goal.y + (pointer.goal.height - height) / 2
           : pointer.fromBelow ? pointer.goal.y + pointer.goal.height + bounce - 4 : pointer.goal.y - height - bounce + 4
        width: 68
        height: 68
        rotation: pointer.fromSide ? (pointer.fromLeft ? -90 : 90) : pointer.fromBelow ? 180 : 0
        name: "icons/pointer"

        SequentialAnimation on bounce {
            running: arrow.visible
            loops: Animation.Infinite

            NumberAnimation { to: 16; duration: 380; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0; duration: 380; easing.type: Easing.InQuad }
        }
    }
}
