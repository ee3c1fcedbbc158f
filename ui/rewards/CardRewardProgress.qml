import QtQuick
import Verdona
import "../controls"

// Over a reward's face: the "new" banner, and the bar towards the card's next level.
NodeItem {
    id: progress

    Badge {
        x: parent.width - width + 8
        y: -8
        rotation: 10
        node: progress.node.child("newBanner")
        text: Theme.term("New!")
    }
    GameProgressBar {
        x: 12
        y: parent.height - 19
        width: parent.width - 24
        height: 28
        node: progress.node.child("iconProgress")
        color: check.visible ? Theme.green : Theme.blue

        GameText {
            anchors.centerIn: parent
            width: parent.width - 34
            role: Theme.Label
            size: 17
            node: progress.node.child("iconProgressText")
        }
        Panel {
            id: check
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - 19
            width: 34
            height: 34
            radius: 17
            lip: 0
            node: progress.node.child("checkMark")
            color: node.traits.affordable ? Theme.green : Theme.orange

            Sprite {
                anchors { fill: parent; margins: 5 }
                name: "icons/check"
                tint: Theme.white
            }
            Pulse on scale { running: check.visible }
        }
    }
}
