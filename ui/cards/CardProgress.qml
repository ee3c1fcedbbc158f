import QtQuick
import Verdona
import "../controls"

// Cards held against cards needed. With enough of them the bar gleams and gets a check mark.
NodeItem {
    id: progress

    implicitHeight: 28

    GameProgressBar {
        anchors.fill: parent
        node: progress.node.child("progressBar")
        color: value >= 1 ? Theme.green : Theme.blue
    }
    NodeItem {
        id: gleam

        anchors { fill: parent; margins: 4 }
        node: progress.node.child("fastProgress")
        clip: true

        Rectangle {
            y: -8
            width: 16
            height: gleam.height + 16
            rotation: 24
            color: Qt.alpha(Theme.white, 0.5)

            NumberAnimation on x {
                running: gleam.visible
                loops: Animation.Infinite
                from: -40
                to: gleam.width + 60
                duration: 1300
            }
        }
    }
    GameText {
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        node: progress.node.child("progressText")
        role: Theme.Label
        size: progress.height * 0.6
    }
    Panel {
        anchors { right: parent.right; rightMargin: -8; verticalCenter: parent.verticalCenter }
        width: progress.height + 6
        height: width
        radius: width / 2
        lip: 0
        node: progress.node.child("checkMark")
        color: node.traits.affordable ? Theme.green : Theme.orange

        Sprite {
            anchors { fill: parent; margins: 5 }
            name: "icons/check"
            tint: Theme.white
        }
    }
}
