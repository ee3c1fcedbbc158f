import QtQuick
import Verdona
import "../controls"

// A line that waits for more units of the line before it.
NodeItem {
    id: line
    property color accent
    // Lets the row celebrate an unlock that happens before the player's eyes.
    property bool wasSeen: false

    height: 104
    onVisibleChanged: if (visible) wasSeen = true
    Component.onCompleted: wasSeen = visible

    Panel {
        anchors { fill: parent; topMargin: 10 }
        color: Theme.night
        radius: 22
    }
    GameImage {
        x: 24
        y: 19
        width: 72
        height: 72
        node: line.node.child("lockedIcon")
        tint: Qt.alpha(Theme.ink, 0.72)
    }
    Sprite { x: 68; y: 54; width: 38; height: 38; name: "icons/lock" }
    GameText {
        x: 122
        y: 20
        width: line.width - 142
        height: 30
        node: line.node.child("lockedName")
        role: Theme.Heading
        size: 21
        align: Qt.AlignLeft
    }
    GameProgressBar {
        x: 120
        y: 52
        width: line.width - 134
        height: 36
        node: line.node.child("lockedSlider")
        color: line.accent

        GameText {
            anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
            node: line.node.child("lockedText")
            role: Theme.Label
            size: 17
        }
    }
}
